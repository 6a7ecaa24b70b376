// The operator's actions on the page, as its script reports them: each posted to the
// layer's queue through backend.h, as the Qt backend posts them, so the program's loop
// does the rest once it reads them. The script wakes the loop's wait afterwards.
#include <emscripten.h>

#include "user32/backend.h"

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
  operatorkey(window, key, down, {shift, alt, repeat});
}

// A letter or digit pressed with Ctrl (perhaps Shift or Alt).
EMSCRIPTEN_KEEPALIVE void webchord(HWND window, WPARAM key, bool shift, bool alt) {
  operatorchord(window, key, shift, alt);
}

EMSCRIPTEN_KEEPALIVE void webresized(HWND dialog, int width, int height) {
  operatorresized(dialog, width, height);
}

}  // extern "C"
