// The dialog manager's handling of the operator's actions on every backend: clicks, typing,
// commands, focus and closing. It runs when the program's loop delivers the operator's input.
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

// The enabled tab stop after (step +1) or before (-1) `from` in template order, wrapping;
// from nullptr, the first or the last one.
HWND tabstopbeside(HWND dialog, HWND from, long step) {
  if (!livedialog(dialog)) return nullptr;
  const std::vector<HWND>& controls = dialog->children;
  long count = static_cast<long>(controls.size());
  long at = step > 0 ? -1 : count;
  for (long i = 0; i < count; ++i)
    if (controls[i] == from) at = i;
  for (long moved = 1; moved <= count; ++moved) {
    HWND candidate = controls[((at + step * moved) % count + count) % count];
    if (cantakefocus(candidate)) return candidate;
  }
  return nullptr;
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
  return tabstopbeside(dialog, from, 1);
}
HWND previoustabstop(HWND dialog, HWND from) {
  return tabstopbeside(dialog, from, -1);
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
