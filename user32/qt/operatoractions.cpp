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
  operatortyped(edit, text.toUtf8().constData());
}

void reportmenuitem(HWND dialog, int command) {
  // As a menu sends it: notification 0, no control.
  postoperatorinput(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void reportclosebox(HWND dialog) {
  postoperatorinput(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void reportkey(HWND window, WPARAM key, bool down, keyhow how) {
  // lParam: a repeat count of one; the context bit with Alt held; the previous state bit
  // for a repeat or a key going up, and the transition bit for a key going up.
  constexpr unsigned altheld = 1u << 29, wasdown = 1u << 30, goingup = 1u << 31;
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
}

void reportmenuleft(HWND dialog) {
  if (mirroringdepth == 0) operatorleftmenu(dialog);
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
