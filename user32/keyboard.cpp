// The dialog manager's keyboard: Enter and Escape as commands 1 and 2, Tab and Shift+Tab
// through the tab stops, the arrow keys through the controls of a group (choosing an auto
// radio button they move onto), and the close box. Every other key is the control's.
#include "user32/layer.h"

HWND defaultbutton(HWND dialog) {
  for (HWND control : dialog->children)
    if (control->source->kind == controlkind::defpushbutton) return control;
  return nullptr;
}

namespace {

// Enter presses the focused push button when it has the default look, else the default
// one (IDOK when there is none): a button the operator clicked into has the focus but not
// the look. A disabled default button makes Enter do nothing.
void pressenter(HWND dialog) {
  HWND button = dialog->focus;
  if (button == nullptr || button != dialog->defaultlook) button = defaultbutton(dialog);
  if (button && !button->enabled) return;
  sendcommand(dialog, button ? button->id : IDOK, BN_CLICKED, button);
}

// An edit moves its caret with the arrow keys; every other control hands them on.
bool wantsarrows(HWND control) {
  return isedit(control);
}

// The arrow keys go round the group: onto a radio button the focus moves, and an unchecked
// auto radio button is clicked; onto anything else the focus moves as Tab moves it.
void pressarrow(HWND dialog, HWND focus, bool previous) {
  HWND next = GetNextDlgGroupItem(dialog, focus, previous ? TRUE : FALSE);
  if (next == nullptr) return;
  if (isradio(next)) {
    setfocus(dialog, next);
    if (!next->checked) clickcontrol(next);
  } else {
    dialogmanagerfocus(dialog, next);
  }
}

BOOL presskey(HWND dialog, WPARAM key) {
  HWND focus = dialog->focus;
  switch (key) {
    case VK_RETURN:
      pressenter(dialog);
      return TRUE;
    case VK_ESCAPE:
      sendcommand(dialog, IDCANCEL, BN_CLICKED, findcontrol(dialog, IDCANCEL));
      return TRUE;
    case VK_TAB:
      // Shift as the operator held it when the Tab was read from the queue.
      nextdialogcontrol(dialog, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
      return TRUE;
    case VK_DOWN:
    case VK_RIGHT:
    case VK_UP:
    case VK_LEFT:
      if (focus == nullptr || wantsarrows(focus)) return FALSE;
      pressarrow(dialog, focus, key == VK_UP || key == VK_LEFT);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL IsDialogMessageA(HWND dialog, MSG* message) {
  if (!livedialog(dialog) || !message) return FALSE;
  HWND target = livewindow(message->hwnd);
  if (!target || (target != dialog && target->parent != dialog)) return FALSE;
  switch (message->message) {
    case WM_KEYDOWN:
      return presskey(dialog, message->wParam);
  }
  if (target == dialog && isclosemessage(message->message, message->wParam)) {
    closedialog(dialog, message->message, message->wParam, message->lParam);
    return TRUE;
  }
  return FALSE;
}
