// The dialog manager's keyboard: Enter and Escape as commands 1 and 2, Tab and Shift+Tab
// through the tab stops, arrow keys choosing auto radio buttons within their group, and the
// close box.
#include "user32/layer.h"

namespace {

HWND defaultbutton(HWND dialog) {
  for (HWND control : dialog->children)
    if (control->source->kind == controlkind::defpushbutton) return control;
  return nullptr;
}

// Enter presses the focused push button, else the default one (IDOK when there is none);
// a disabled default button makes Enter do nothing.
void pressenter(HWND dialog) {
  HWND button = dialog->focus;
  if (!button || (button->source->kind != controlkind::pushbutton &&
                  button->source->kind != controlkind::defpushbutton))
    button = defaultbutton(dialog);
  if (button && !button->enabled) return;
  sendcommand(dialog, button ? button->id : IDOK, BN_CLICKED, button);
}

// The next (step +1) or previous (-1) enabled auto radio button of the focused one's group,
// in template order and wrapping.
HWND radiobeside(HWND radio, int step) {
  std::vector<HWND> group = dialoggroup(radio);
  long size = static_cast<long>(group.size());
  long at = 0;
  while (group[at] != radio) ++at;
  for (long moved = 1; moved < size; ++moved) {
    HWND candidate = group[((at + step * moved) % size + size) % size];
    if (isradio(candidate) && candidate->enabled) return candidate;
  }
  return nullptr;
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
      setfocus(dialog, GetKeyState(VK_SHIFT) < 0 ? previoustabstop(dialog, focus)
                                                : nexttabstop(dialog, focus));
      return TRUE;
    case VK_DOWN:
    case VK_RIGHT:
    case VK_UP:
    case VK_LEFT: {
      if (!isradio(focus)) return FALSE;
      HWND chosen = radiobeside(focus, key == VK_DOWN || key == VK_RIGHT ? 1 : -1);
      clickcontrol(chosen ? chosen : focus);  // focuses it, checks it, sends its command
      return TRUE;
    }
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
