// The dialog manager's handling of the operator's actions on every backend: clicks, typing,
// commands and closing. It runs when the program's loop delivers the operator's input.
#include "user32/layer.h"

namespace {

// Auto radio buttons are exclusive within their group: checking one unchecks the others
// that the group's search reaches, the enabled and visible ones (a disabled button keeps
// its check and its tab stop).
void checkwithingroup(HWND radio) {
  for (HWND control : dialoggroup(radio))
    if (isradio(control) && (control == radio || (control->enabled && control->visible)))
      setradiocheck(control, control == radio);
}

}  // namespace

void sendcommand(HWND dialog, int id, int notification, HWND control) {
  sendtoprocedure(dialog, WM_COMMAND, MAKEWPARAM(id, notification),
                  reinterpret_cast<LPARAM>(control));
}

bool isclosemessage(UINT message, WPARAM wparam) {
  // The low four bits of a system command are the system's own.
  return message == WM_CLOSE || (message == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_CLOSE);
}

void closedialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (sendtoprocedure(dialog, message, wparam, lparam)) return;  // the procedure took it
  // The close box arrives as SC_CLOSE, which becomes WM_CLOSE, which becomes IDCANCEL.
  if (message == WM_SYSCOMMAND && sendtoprocedure(dialog, WM_CLOSE, 0, 0)) return;
  sendcommand(dialog, IDCANCEL, BN_CLICKED, findcontrol(dialog, IDCANCEL));
}

bool clickcontrol(HWND control) {
  if (!livecontrol(control) || !control->enabled) return false;
  controlkind kind = control->source->kind;
  bool button = kind == controlkind::radiobutton || kind == controlkind::pushbutton ||
                kind == controlkind::defpushbutton;
  if (!button) return false;
  HWND dialog = control->parent;
  setfocus(dialog, control);  // a click focuses the button, as the mouse does
  if (kind == controlkind::radiobutton) checkwithingroup(control);
  sendcommand(dialog, control->id, BN_CLICKED, control);
  return true;
}

bool typeintocontrol(HWND edit, const char* text) {
  if (!isedit(edit) || !edit->enabled) return false;
  setfocus(edit->parent, edit);
  // The view already shows what the operator typed: only the record and the dialog learn it.
  edit->text = text ? text : "";
  edit->selectionanchor = edit->caret = edit->text.size();
  sendcommand(edit->parent, edit->id, EN_CHANGE, edit);
  return true;
}

void senddialogcommand(HWND dialog, int command) {
  sendtoprocedure(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}
