// Forwards the operator's actions and remembers that one happened.
#include "user32/qt/operatoractions.h"

#include "user32/backend.h"

namespace {
bool acted = false;
}

bool operatorclicked(HWND control) {
  acted = true;
  return clickcontrol(control);
}

bool operatortypedtext(HWND edit, const char* text) {
  acted = true;
  return typeintocontrol(edit, text);
}

void operatorcommand(HWND dialog, int command) {
  acted = true;
  senddialogcommand(dialog, command);
}

bool operatorpressed(HWND window, WPARAM key) {
  HWND dialog = window->isdialog ? window : window->parent;
  // The key went to the widget Qt had focused; the dialog manager acts on its own focus.
  if (!window->isdialog && window->enabled) dialog->focus = window;
  acted = true;
  MSG message{};
  message.hwnd = window;
  message.message = WM_KEYDOWN;
  message.wParam = key;
  return IsDialogMessageA(dialog, &message) != FALSE;
}

void operatorclosed(HWND dialog) {
  acted = true;
  // The close box is a system command; the dialog turns it into command 2.
  SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool takeoperatoraction() {
  const bool was = acted;
  acted = false;
  return was;
}
