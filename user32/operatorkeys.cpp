// The keys the operator presses, as a backend reports them, turned into the key messages a
// keyboard gives Win32 and posted to the window, for every backend alike.
#include "user32/layer.h"

namespace {

// lParam of a key: a repeat count of one; the context bit with Alt held; the previous
// state bit for a repeat or a key going up, and the transition bit for a key going up.
constexpr unsigned altheld = 1u << 29, wasdown = 1u << 30, goingup = 1u << 31;

}  // namespace

bool operatorkey(HWND window, WPARAM key, bool down, keyhow how) {
  if (!livewindow(window)) return false;
  const bool system = how.alt || key == VK_F10 || key == VK_MENU;
  unsigned bits = 1u | (how.alt && key != VK_MENU ? altheld : 0u);
  if (key == VK_MENU && down) bits |= altheld;
  if (!down) bits |= wasdown | goingup;
  if (down && how.repeat) bits |= wasdown;
  const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN)
                            : (system ? WM_SYSKEYUP : WM_KEYUP);
  if (how.shift && down) postoperatorinput(window, WM_KEYDOWN, VK_SHIFT, 1);
  postoperatorinput(window, message, key, static_cast<LPARAM>(bits));
  if (how.shift && down)
    postoperatorinput(window, WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(wasdown | goingup | 1u));
  return true;
}

bool operatorchord(HWND window, WPARAM key, bool shift, bool alt) {
  if (!livewindow(window)) return false;
  const LPARAM up = static_cast<LPARAM>(wasdown | goingup | 1u);
  const WPARAM modifiers[] = {VK_CONTROL, shift ? VK_SHIFT : 0u, alt ? VK_MENU : 0u};
  for (WPARAM modifier : modifiers)
    if (modifier != 0) postoperatorinput(window, WM_KEYDOWN, modifier, 1);
  postoperatorinput(window, WM_KEYDOWN, key, 1);
  postoperatorinput(window, WM_KEYUP, key, up);
  for (WPARAM modifier : modifiers)
    if (modifier != 0) postoperatorinput(window, WM_KEYUP, modifier, up);
  return true;
}
