// The dialog manager's handling of the operator's actions on every backend: clicks, typing,
// commands, focus and the messages a dialog answers itself. A backend only forwards.
#include "user32/layer.h"

namespace {

bool cantakefocus(HWND control) {
  return livecontrol(control) && control->enabled && control->visible && control->source->tabstop;
}

// Auto radio buttons are exclusive within their group: checking one unchecks the others.
void checkwithingroup(HWND radio) {
  for (HWND control : dialoggroup(radio)) {
    bool checked = control == radio;
    if (!isradio(control) || control->checked == checked) continue;
    control->checked = checked;
    notifychanged(control);
  }
}

}  // namespace

std::vector<HWND> dialoggroup(HWND control) {
  const std::vector<HWND>& controls = control->parent->children;
  size_t at = 0;
  while (controls[at] != control) ++at;
  size_t first = at;
  while (first > 0 && !controls[first]->source->groupstart) --first;
  size_t end = at + 1;
  while (end < controls.size() && !controls[end]->source->groupstart) ++end;
  return std::vector<HWND>(controls.begin() + first, controls.begin() + end);
}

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

void setfocus(HWND dialog, HWND control) {
  if (!livedialog(dialog) || dialog->focus == control) return;
  if (control && (control->parent != dialog || !control->enabled)) return;
  dialog->focus = control;
  notifychanged(dialog);
}

HWND nexttabstop(HWND dialog, HWND from) {
  if (!livedialog(dialog)) return nullptr;
  const std::vector<HWND>& controls = dialog->children;
  size_t count = controls.size();
  size_t start = 0;
  for (size_t i = 0; i < count; ++i)
    if (controls[i] == from) start = i + 1;
  for (size_t step = 0; step < count; ++step) {
    HWND candidate = controls[(start + step) % count];
    if (cantakefocus(candidate)) return candidate;
  }
  return nullptr;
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
  sendcommand(edit->parent, edit->id, EN_CHANGE, edit);
  return true;
}

void senddialogcommand(HWND dialog, int command) {
  sendtoprocedure(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!livewindow(window)) return 0;
  switch (message) {
    case WM_SETICON: {
      if (wparam != ICON_SMALL) return 0;  // only the small icon is kept
      HICON previous = window->smallicon;
      window->smallicon = reinterpret_cast<HICON>(lparam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case BM_CLICK:
      clickcontrol(window);
      return 0;
    case WM_SETTEXT:
      settext(window, reinterpret_cast<const char*>(lparam));
      return TRUE;
  }
  if (!window->isdialog) return 0;  // our controls answer nothing else
  if (isclosemessage(message, wparam))
    closedialog(window, message, wparam, lparam);
  else
    sendtoprocedure(window, message, wparam, lparam);
  return 0;  // a dialog procedure's answer says whether it acted, not the message's result
}
