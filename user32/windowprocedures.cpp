// What a message for one of our windows does, sent with SendMessageA or dispatched from the
// queue alike: the dialog's own handling before its procedure, or the control's procedure.
#include "user32/layer.h"

namespace {

bool iskeymenu(UINT message, WPARAM wparam) {
  return message == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_KEYMENU;
}

bool ismovesize(UINT message, WPARAM wparam) {
  return message == WM_SYSCOMMAND && ((wparam & 0xFFF0) == SC_MOVE || (wparam & 0xFFF0) == SC_SIZE);
}

LRESULT dialogprocedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE) takedialogsize(dialog, lparam);  // then the procedure lays it out
  switch (message) {
    case WM_SETTEXT:
      settext(dialog, reinterpret_cast<const char*>(lparam));
      return TRUE;
    case BM_CLICK:
      return 0;  // a dialog is no button
    case operatormenumessage:
      return 0;  // the menu it was for has been left already
  }
  if (isclosemessage(message, wparam)) {
    closedialog(dialog, message, wparam, lparam);
    return 0;
  }
  // The procedure first; what it leaves is the dialog manager's default handling.
  if (sendtoprocedure(dialog, message, wparam, lparam) || !livedialog(dialog)) return 0;
  if (message == WM_NEXTDLGCTL)
    nextdialogcontrol(dialog, wparam, lparam);
  else if (iskeymenu(message, wparam))
    trackmenu(dialog, static_cast<WPARAM>(lparam));
  else if (ismovesize(message, wparam))
    trackmovesize(dialog);
  else
    systemkey(dialog, message, wparam, lparam);
  return 0;  // a dialog procedure's answer says whether it acted, not the message's result
}

}  // namespace

LRESULT callwindowprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!livewindow(window)) return 0;
  if (message == WM_SETICON) {
    if (wparam != ICON_SMALL) return 0;  // only the small icon is kept (user32/README.md)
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
