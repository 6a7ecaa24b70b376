// The operator's actions on the page, as its script reports them: each posted to the
// layer's queue through backend.h, as the Qt backend posts them, so the program's loop
// does the rest once it reads them. The script wakes the loop's wait afterwards.
#include <emscripten.h>

#include "user32/backend.h"

namespace {

// lParam of a key: a repeat count of one; the context bit with Alt held; the previous
// state bit for a repeat or a key going up, and the transition bit for a key going up.
constexpr unsigned altheld = 1u << 29, wasdown = 1u << 30, goingup = 1u << 31;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void webclick(HWND button) {
  postoperatorinput(button, BM_CLICK, 0, 0);
}

// The edit's text after the operator's change, in the page's 8-bit text.
EMSCRIPTEN_KEEPALIVE void webtyped(HWND edit, const char* text) {
  operatortyped(edit, text);
}

EMSCRIPTEN_KEEPALIVE void webfocused(HWND control) {
  operatorfocused(control);
}

// A menu item: WM_COMMAND with notification 0 and no control, as a menu sends it, or
// WM_SYSCOMMAND for the window menu's entries.
EMSCRIPTEN_KEEPALIVE void webmenuitem(HWND dialog, UINT message, WPARAM command) {
  if (message == WM_COMMAND) command = MAKEWPARAM(command, 0);
  postoperatorinput(dialog, message, command, 0);
}

EMSCRIPTEN_KEEPALIVE void webclosebox(HWND dialog) {
  postoperatorinput(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

EMSCRIPTEN_KEEPALIVE void webmenuleft(HWND dialog) {
  operatorleftmenu(dialog);
}

// A key the layer takes, going down or up, to the window: WM_SYSKEYDOWN and WM_SYSKEYUP
// for F10, Alt and keys pressed with Alt, with Shift reported round it when held.
EMSCRIPTEN_KEEPALIVE void webkey(HWND window, WPARAM key, bool down, bool shift, bool alt,
                                 bool repeat) {
  const bool system = alt || key == VK_F10 || key == VK_MENU;
  unsigned bits = 1u | (alt && key != VK_MENU ? altheld : 0u);
  if (key == VK_MENU && down) bits |= altheld;
  if (!down) bits |= wasdown | goingup;
  if (down && repeat) bits |= wasdown;
  const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN)
                            : (system ? WM_SYSKEYUP : WM_KEYUP);
  if (shift && down) postoperatorinput(window, WM_KEYDOWN, VK_SHIFT, 1);
  postoperatorinput(window, message, key, static_cast<LPARAM>(bits));
  if (shift && down)
    postoperatorinput(window, WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(wasdown | goingup | 1u));
}

// A letter or digit pressed with Ctrl (perhaps Shift or Alt): the modifiers' and the key's
// downs and ups, so the program's loop finds the chord by the key state.
EMSCRIPTEN_KEEPALIVE void webchord(HWND window, WPARAM key, bool shift, bool alt) {
  const LPARAM up = static_cast<LPARAM>(0xC0000001u);
  const WPARAM modifiers[] = {VK_CONTROL, shift ? VK_SHIFT : 0u, alt ? VK_MENU : 0u};
  for (WPARAM modifier : modifiers)
    if (modifier != 0) postoperatorinput(window, WM_KEYDOWN, modifier, 1);
  postoperatorinput(window, WM_KEYDOWN, key, 1);
  postoperatorinput(window, WM_KEYUP, key, up);
  for (WPARAM modifier : modifiers)
    if (modifier != 0) postoperatorinput(window, WM_KEYUP, modifier, up);
}

EMSCRIPTEN_KEEPALIVE void webresized(HWND dialog, int width, int height) {
  operatorresized(dialog, width, height);
}

}  // extern "C"
