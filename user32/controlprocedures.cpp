// The procedures of the form's control classes: what a button and an edit do with the
// messages sent or dispatched to them, the operator's input from a backend among them.
// Labels and group boxes answer nothing of their own; keys no control takes get the
// system's default handling, which may activate the menu.
#include "user32/layer.h"

namespace {

// The operator focused the control in the view. One that cannot take the focus any more
// (disabled since) leaves it where it was; the view is told to show that again.
void takeoperatorfocus(HWND control) {
  HWND dialog = control->parent;
  setfocus(dialog, control);
  if (livedialog(dialog) && dialog->focus != control) notifychanged(dialog);
}

// The edit's view showed new text when this was posted. A disabled edit refuses it. Once
// the last text typed has been taken, the view is made to show the record, in case the
// program changed the field in between; before that, the view is ahead of the record.
void takeoperatortext(HWND edit, LPARAM serial) {
  std::string text;
  if (!taketypedtext(edit, serial, &text)) return;
  typeintocontrol(edit, text.c_str());
  if (livecontrol(edit) && !typedtextwaiting(edit)) notifychanged(edit);
}

}  // namespace

bool buttonkey(HWND button, UINT message, WPARAM wparam) {
  bool isbutton = isradio(button) || ispushbutton(button);
  if (!isbutton || wparam != VK_SPACE) return false;
  // Space pushes the button down and clicks it as it comes up, as the mouse does.
  if (message == WM_KEYDOWN) {
    button->pushed = true;
    return true;
  }
  if (message == WM_KEYUP) {
    bool pushed = button->pushed;
    button->pushed = false;
    if (pushed) clickcontrol(button);
    return true;
  }
  return false;
}

LRESULT controlprocedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  if (control->windowclass != nullptr) return classprocedure(control, message, wparam, lparam);
  LRESULT result = 0;
  if (systemkey(control, message, wparam, lparam)) return 0;
  if (isedit(control) && editprocedure(control, message, wparam, lparam, &result)) return result;
  if (buttonkey(control, message, wparam)) return 0;
  switch (message) {
    case BM_CLICK:
      clickcontrol(control);  // nothing for a control that is no button
      return 0;
    case BM_GETCHECK:
      return control->checked ? BST_CHECKED : BST_UNCHECKED;
    case WM_SETTEXT:
      settext(control, reinterpret_cast<const char*>(lparam));
      return TRUE;
    case operatorfocusmessage:
      takeoperatorfocus(control);
      return 0;
    case operatortextmessage:
      if (isedit(control)) takeoperatortext(control, lparam);
      return 0;
  }
  return 0;
}
