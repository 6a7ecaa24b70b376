// The keyboard focus: the dialog the operator's keys go to, the control of it that holds
// the focus, and the dialog manager's moves of the focus, which select an edit's text.
#include <algorithm>

#include "user32/layer.h"
#include "user32/menus.h"

namespace {

// Dialogs in the order they were last shown; the active one is the last. A message box
// over a dialog leaves it active here: it gets the keys again once the box is answered.
std::vector<HWND> shown;

}  // namespace

void dialogshown(HWND dialog) {
  shown.erase(std::remove(shown.begin(), shown.end(), dialog), shown.end());
  shown.push_back(dialog);
}

void dialoggone(HWND dialog) {
  shown.erase(std::remove(shown.begin(), shown.end(), dialog), shown.end());
}

HWND activedialog() {
  for (auto at = shown.rbegin(); at != shown.rend(); ++at)
    if (livedialog(*at) && (*at)->visible) return *at;
  return nullptr;
}

void setfocus(HWND dialog, HWND control) {
  if (!livedialog(dialog) || dialog->focus == control) return;
  if (control && (control->parent != dialog || !control->enabled)) return;
  dialog->focus = control;
  notifychanged(dialog);
}

void movefocus(HWND dialog, HWND control) {
  if (!livecontrol(control) || control->parent != dialog || !control->enabled) return;
  setfocus(dialog, control);
  if (isedit(control)) {
    // The whole text, the caret at its end.
    control->selectionanchor = 0;
    control->caret = control->text.size();
  }
}

void dialogactive(HWND window) {
  HWND dialog = livecontrol(window) ? window->parent : livedialog(window);
  if (dialog != nullptr && dialog->focus == nullptr)
    movefocus(dialog, nexttabstop(dialog, nullptr));
}

void dialogmanagerfocus(HWND dialog, HWND control) {
  movefocus(dialog, control);
  if (dialog->focus != control) return;
  // Anything but a push button gives the look back to the template's default.
  HWND look = ispushbutton(control) ? control : defaultbutton(dialog);
  if (dialog->defaultlook == look) return;
  dialog->defaultlook = look;
  notifychanged(dialog);  // the view draws the default look on it
}

void nextdialogcontrol(HWND dialog, WPARAM wparam, LPARAM lparam) {
  if (lparam != 0) {
    dialogmanagerfocus(dialog, reinterpret_cast<HWND>(wparam));
    return;
  }
  HWND focus = dialog->focus;
  dialogmanagerfocus(dialog,
                     wparam != 0 ? previoustabstop(dialog, focus) : nexttabstop(dialog, focus));
}

HWND GetFocus() {
  HWND dialog = activedialog();
  return dialog != nullptr ? dialog->focus : nullptr;
}

// The window that had the focus, or nullptr when the focus could not move (a disabled or
// hidden control keeps none), as on Win32.
HWND SetFocus(HWND window) {
  HWND previous = GetFocus();
  if (livedialog(window)) setfocus(window, nullptr);
  if (livecontrol(window)) {
    if (!window->enabled || !window->visible) return nullptr;
    setfocus(window->parent, window);
  }
  return previous;
}

int GetDlgCtrlID(HWND window) {
  return livecontrol(window) ? window->id : 0;
}

HWND GetParent(HWND window) {
  return livecontrol(window) ? window->parent : nullptr;
}

HWND GetWindow(HWND window, UINT relation) {
  if (relation == GW_CHILD) {
    if (!livedialog(window) || window->children.empty()) return nullptr;
    return window->children.front();
  }
  if (relation != GW_HWNDNEXT || !livecontrol(window)) return nullptr;
  const std::vector<HWND>& siblings = window->parent->children;
  auto at = std::find(siblings.begin(), siblings.end(), window);
  return at != siblings.end() && at + 1 != siblings.end() ? *(at + 1) : nullptr;
}

// One thread: the program's.
DWORD GetCurrentThreadId() {
  return 1;
}

BOOL GetGUIThreadInfo(DWORD thread, GUITHREADINFO* info) {
  if (info == nullptr || info->cbSize != sizeof *info || (thread != 0 && thread != 1)) return FALSE;
  const menutracking& menu = activemenu();
  *info = {};
  info->cbSize = sizeof *info;
  info->flags = menu.owner != nullptr ? GUI_INMENUMODE : 0;
  info->hwndActive = activedialog();
  info->hwndFocus = GetFocus();
  info->hwndMenuOwner = menu.owner;
  return TRUE;
}
