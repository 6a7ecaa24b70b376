// What the layer's own files share: the registry of live windows, the current backend,
// and delivery of messages to a dialog's procedure. Not for the program or a backend.
#pragma once
#include <vector>

#include "user32/backend.h"

// The handle itself when it is a live window of ours, else nullptr. Looks the handle up
// without touching it, so a stale or foreign handle is harmless.
HWND livewindow(HWND window);
HWND livedialog(HWND window);
HWND livecontrol(HWND window);
// The first control of a live dialog with the id (103 and 104 are shared), or nullptr.
HWND findcontrol(HWND dialog, int id);

// Tells the backend that a window's record changed, so a view can mirror it. A change of
// focus is reported on the dialog, whose focus member changed.
void notifychanged(HWND window);

// Calls the dialog's procedure; 0 when the dialog is gone or has no procedure. The
// procedure may destroy the dialog: callers touch no record afterwards without checking.
INT_PTR sendtoprocedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
void sendcommand(HWND dialog, int id, int notification, HWND control);
// WM_CLOSE and WM_SYSCOMMAND SC_CLOSE, which a dialog turns into command 2 (IDCANCEL)
// unless its procedure takes them itself.
bool isclosemessage(UINT message, WPARAM wparam);
void closedialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The control's dialog group: from the nearest group start at or before it up to the next
// group start, in template order. Auto radio buttons are exclusive within it.
std::vector<HWND> dialoggroup(HWND control);
bool isradio(HWND control);
bool isedit(HWND control);
// Writes a window's text; an edit then notifies its dialog (EN_CHANGE), as Win32 edits do.
void settext(HWND window, const char* text);
// Moves the keyboard focus to an enabled control of the dialog (or nowhere for nullptr).
void setfocus(HWND dialog, HWND control);
// The next enabled tab stop after `from` in template order, wrapping; nullptr if none.
HWND nexttabstop(HWND dialog, HWND from);

// The message queue forgets what was posted to the windows of a dialog being destroyed,
// and starts afresh for a new backend.
void dropqueuedmessages(HWND dialog);
void clearmessagequeue();
