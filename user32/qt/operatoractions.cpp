// Reports the operator's actions to the layer, which posts them to its queue.
#include "user32/qt/operatoractions.h"

#include "user32/backend.h"

namespace {
int mirroringdepth = 0;
}

void reportclick(HWND button) {
  postoperatorinput(button, BM_CLICK, 0, 0);
}

void reporttyping(HWND edit, const QString& text) {
  operatortyped(edit, text.toLatin1().constData());  // the validator lets only 8-bit text in
}

void reportmenuitem(HWND dialog, int command) {
  // As a menu sends it: notification 0, no control.
  postoperatorinput(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void reportclosebox(HWND dialog) {
  postoperatorinput(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void reportkey(HWND window, WPARAM key, bool shift) {
  if (shift) postoperatorinput(window, WM_KEYDOWN, VK_SHIFT, 1);
  postoperatorinput(window, WM_KEYDOWN, key, 1);  // lParam: a repeat count of one
  // A key going up: the previous state and transition bits set, as Win32 gives them.
  if (shift) postoperatorinput(window, WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(0xC0000001u));
}

void reportchord(HWND window, WPARAM key, bool shift, bool alt) {
  const LPARAM up = static_cast<LPARAM>(0xC0000001u);
  const WPARAM modifiers[] = {VK_CONTROL, shift ? VK_SHIFT : 0u, alt ? VK_MENU : 0u};
  for (WPARAM modifier : modifiers)
    if (modifier != 0) postoperatorinput(window, WM_KEYDOWN, modifier, 1);
  postoperatorinput(window, WM_KEYDOWN, key, 1);
  postoperatorinput(window, WM_KEYUP, key, up);
  for (WPARAM modifier : modifiers)
    if (modifier != 0) postoperatorinput(window, WM_KEYUP, modifier, up);
}

void reportfocus(HWND control) {
  if (mirroringdepth == 0) operatorfocused(control);
}

mirroringrecords::mirroringrecords() {
  ++mirroringdepth;
}
mirroringrecords::~mirroringrecords() {
  --mirroringdepth;
}
