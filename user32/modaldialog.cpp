// Modal dialogs: DialogBoxParamA disables the owner, makes and shows the dialog and runs a
// message loop of its own, the same IsDialogMessageA and DispatchMessageA as the program's,
// so the keys work in it; EndDialog ends that loop. The owner then gets its input back and
// its focus where it was when the dialog opened, as Win32's dialog manager restores it.
#include "user32/layer.h"

namespace {

// The loop of the modal dialog until EndDialog, the dialog's destruction or the quit
// message, which is posted again for the loop below, as Win32 does.
void runmodalloop(HWND dialog) {
  MSG message;
  while (livedialog(dialog) && !dialog->modalended) {
    if (!GetMessageA(&message, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (livedialog(dialog) && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// The owner's focus as it was, unless the control has gone or can no longer take it.
void restorefocus(HWND owner, HWND focus) {
  if (!livedialog(owner)) return;
  if (livecontrol(focus) && focus->parent == owner && focus->enabled) setfocus(owner, focus);
  dialogactive(owner);
  notifychanged(owner);  // the view shows the owner's focus again
}

}  // namespace

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templatename, HWND owner, DLGPROC procedure,
                        LPARAM initparam) {
  HWND ownerdialog = livecontrol(owner) ? owner->parent : livedialog(owner);
  HWND ownerfocus = ownerdialog ? ownerdialog->focus : nullptr;
  // Disabled before the dialog is made, so its WM_INITDIALOG finds the owner disabled; an
  // owner disabled already is the program's own doing and stays so.
  bool disabledowner = ownerdialog && ownerdialog->enabled;
  if (disabledowner) EnableWindow(ownerdialog, FALSE);

  HWND dialog = CreateDialogParamA(instance, templatename, ownerdialog, procedure, initparam);
  INT_PTR result = -1;  // Win32's answer when the dialog cannot be made
  if (dialog) {
    if (!dialog->modalended) ShowWindow(dialog, SW_SHOWNORMAL);
    runmodalloop(dialog);
    result = livedialog(dialog) ? dialog->modalresult : 0;
  }
  if (disabledowner) EnableWindow(ownerdialog, TRUE);
  if (livedialog(dialog)) DestroyWindow(dialog);
  restorefocus(ownerdialog, ownerfocus);
  return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  if (!livedialog(dialog)) return FALSE;
  dialog->modalended = true;
  dialog->modalresult = result;
  // The loop may be waiting for input: a message wakes it to see that it has ended.
  PostMessageA(dialog, WM_NULL, 0, 0);
  return TRUE;
}
