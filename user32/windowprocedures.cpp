// What a message for one of our windows does, sent with SendMessageA or dispatched from the
// queue alike: the dialog's own handling before its procedure, or the control's procedure.
#include "user32/layer.h"

namespace {

LRESULT dialogprocedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETTEXT:
      settext(dialog, reinterpret_cast<const char*>(lparam));
      return TRUE;
    case BM_CLICK:
      return 0;  // a dialog is no button
  }
  if (isclosemessage(message, wparam))
    closedialog(dialog, message, wparam, lparam);
  else
    sendtoprocedure(dialog, message, wparam, lparam);
  return 0;  // a dialog procedure's answer says whether it acted, not the message's result
}

}  // namespace

LRESULT callwindowprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!livewindow(window)) return 0;
  if (message == WM_SETICON) {
    if (wparam != ICON_SMALL) return 0;  // only the small icon is kept
    HICON previous = window->smallicon;
    window->smallicon = reinterpret_cast<HICON>(lparam);
    return reinterpret_cast<LRESULT>(previous);
  }
  if (window->isdialog) return dialogprocedure(window, message, wparam, lparam);
  return controlprocedure(window, message, wparam, lparam);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return callwindowprocedure(window, message, wparam, lparam);
}
