// Control access by id: check state, text, enabling, and the kind a driver of the form
// reads from a control's style and class.
#include <algorithm>
#include <cstring>

#include "user32/layer.h"

HWND findcontrol(HWND dialog, int id) {
  if (!livedialog(dialog)) return nullptr;
  for (HWND control : dialog->children)
    if (control->id == id) return control;
  return nullptr;
}

bool isradio(HWND control) {
  return livecontrol(control) && control->source->kind == controlkind::radiobutton;
}
bool isedit(HWND control) {
  return livecontrol(control) && control->source->kind == controlkind::edit;
}
bool ispushbutton(HWND control) {
  return livecontrol(control) && (control->source->kind == controlkind::pushbutton ||
                                  control->source->kind == controlkind::defpushbutton);
}

HWND GetDlgItem(HWND dialog, int id) {
  return findcontrol(dialog, id);
}

BOOL EnableWindow(HWND window, BOOL enable) {
  if (!livewindow(window)) return FALSE;
  bool wasenabled = window->enabled;
  window->enabled = enable != FALSE;
  if (window->enabled != wasenabled) notifychanged(window);
  // A disabled control cannot keep the focus: the dialog is left with none, as on Win32,
  // until the operator or the program gives it again (Tab then starts at the first stop).
  HWND dialog = window->parent;
  if (!window->enabled && dialog && dialog->focus == window) setfocus(dialog, nullptr);
  return wasenabled ? FALSE : TRUE;
}

BOOL IsWindowEnabled(HWND window) {
  return livewindow(window) && window->enabled ? TRUE : FALSE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND button = findcontrol(dialog, id);
  return button && button->checked ? BST_CHECKED : BST_UNCHECKED;
}

// Checks one button and unchecks the others whose ids lie in [first, last]; the buttons
// are told nothing, so no command follows.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  if (!livedialog(dialog)) return FALSE;
  for (HWND control : dialog->children) {
    if (!isradio(control) || control->id < first || control->id > last) continue;
    setradiocheck(control, control->id == check);
  }
  return TRUE;
}

void setradiocheck(HWND radio, bool checked) {
  radio->tabstop = checked;
  if (radio->checked == checked) return;
  radio->checked = checked;
  notifychanged(radio);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int capacity) {
  if (!text || capacity <= 0) return 0;
  HWND control = findcontrol(dialog, id);
  size_t count = control ? std::min(control->text.size(), static_cast<size_t>(capacity - 1)) : 0;
  if (control) std::memcpy(text, control->text.data(), count);
  text[count] = '\0';
  return static_cast<UINT>(count);
}

void settext(HWND window, const char* text) {
  if (!livewindow(window)) return;
  window->text = text ? text : "";
  window->selectionanchor = window->caret = 0;  // an edit's caret goes to the start
  window->undo = {};                             // and it has nothing to undo
  notifychanged(window);
  if (isedit(window)) sendcommand(window->parent, window->id, EN_CHANGE, window);
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND control = findcontrol(dialog, id);
  if (!control) return FALSE;
  settext(control, text);
  return TRUE;
}

LONG GetWindowLongA(HWND window, int index) {
  if (!livewindow(window) || index != GWL_STYLE) return 0;
  LONG style = window->enabled ? 0 : WS_DISABLED;
  if (window->isdialog) return style;
  switch (window->source->kind) {
    case controlkind::radiobutton:
      return style | BS_AUTORADIOBUTTON;
    case controlkind::defpushbutton:
      return style | BS_DEFPUSHBUTTON;
    case controlkind::pushbutton:
      return style | BS_PUSHBUTTON;
    case controlkind::groupbox:
      return style | BS_GROUPBOX;
    case controlkind::edit:    // ES_LEFT, no other edit style
    case controlkind::label:   // SS_LEFT
    case controlkind::custom:  // the styles of the class's own, none
      return style;
  }
  return style;
}

int GetClassNameA(HWND window, LPSTR name, int capacity) {
  if (!livewindow(window) || !name || capacity <= 0) return 0;
  const char* classname = "#32770";  // the standard dialog class
  if (!window->isdialog) {
    controlkind kind = window->source->kind;
    classname = kind == controlkind::custom  ? window->source->classname.c_str()
                : kind == controlkind::edit  ? "Edit"
                : kind == controlkind::label ? "Static"
                                             : "Button";
  }
  size_t count = std::min(std::strlen(classname), static_cast<size_t>(capacity - 1));
  std::memcpy(name, classname, count);
  name[count] = '\0';
  return static_cast<int>(count);
}
