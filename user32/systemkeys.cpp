// The system's default handling of the keys that reach a window's default procedure: Alt
// pressed and released with no other key between, and F10, make the menu bar active; Alt
// with a letter opens the menu whose mnemonic it is. The dialog hears of each as
// WM_SYSCOMMAND SC_KEYMENU, with the letter or 0.
#include "user32/layer.h"

namespace {

// Which key, Alt or F10, went down last with nothing after it; the menu is activated when
// that key comes up again. A key the menu takes while it is active never gets here, so
// Alt or F10 that leaves the menu does not bring it back as the key comes up.
WPARAM pendingmenukey = 0;

constexpr LPARAM repeatbit = 1 << 30;  // the key was down already: an auto-repeat

HWND dialogof(HWND window) {
  return livedialog(window) ? window : window->parent;
}

}  // namespace

bool systemkey(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!livewindow(window)) return false;
  switch (message) {
    case WM_SYSKEYDOWN:
      if ((wparam == VK_MENU || wparam == VK_F10) && !(lparam & repeatbit))
        pendingmenukey = wparam;
      else if (wparam != VK_MENU && wparam != VK_F10)
        pendingmenukey = 0;
      return true;
    case WM_KEYDOWN:
      pendingmenukey = 0;
      return false;  // the window's own key
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if (wparam != VK_MENU && wparam != VK_F10) return message == WM_SYSKEYUP;
      if (pendingmenukey == wparam) {
        pendingmenukey = 0;
        SendMessageA(dialogof(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return true;
    case WM_SYSCHAR:
      SendMessageA(dialogof(window), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wparam));
      return true;
  }
  return false;
}
