// What the layer's own files share: the registry of live windows, the current backend,
// the delivery of messages to our windows and the queue. Not for the program or a backend.
#pragma once
#include <string>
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
// What SendMessageA and DispatchMessageA both do with a message for one of our windows: a
// dialog's own handling and then its procedure, or the procedure of a control's class.
LRESULT callwindowprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT controlprocedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
void sendcommand(HWND dialog, int id, int notification, HWND control);
// WM_CLOSE and WM_SYSCOMMAND SC_CLOSE, which a dialog turns into command 2 (IDCANCEL)
// unless its procedure takes them itself.
bool isclosemessage(UINT message, WPARAM wparam);
void closedialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The control's dialog group: from the nearest group start (WS_GROUP) at or before it up
// to the next group start, in template order and round the end of the dialog. Auto radio
// buttons are exclusive within it; the arrow keys move within it.
std::vector<HWND> dialoggroup(HWND control);
bool isradio(HWND control);
// A radio button's check set, as BM_SETCHECK sets it: the button is a tab stop only while
// checked, as Win32's radio buttons make themselves, whether or not the check changes.
void setradiocheck(HWND radio, bool checked);
bool isedit(HWND control);
bool ispushbutton(HWND control);
// Writes a window's text; an edit then notifies its dialog (EN_CHANGE), as Win32 edits do.
void settext(HWND window, const char* text);
// Moves the keyboard focus to an enabled control of the dialog (or nowhere for nullptr).
void setfocus(HWND dialog, HWND control);
// The focus given as the dialog manager gives it (at the start, back after a box, and by
// its keys): an edit it moves into has its whole text selected.
void movefocus(HWND dialog, HWND control);
// The dialog manager's own move of the focus (Tab, the arrow keys, WM_NEXTDLGCTL): as
// movefocus, and a push button it moves to takes the default look (window.h).
void dialogmanagerfocus(HWND dialog, HWND control);
// The template's default push button, or null.
HWND defaultbutton(HWND dialog);
// The dialog of `window` is active again, a box or a dialog over it gone: left with no
// focus, it gives the focus to its first tab stop, as the dialog manager does when it has
// no control of its own to give it back to.
void dialogactive(HWND window);
// WM_NEXTDLGCTL: lparam non-zero moves to the control wparam names; otherwise to the next
// tab stop, or the previous one for a non-zero wparam.
void nextdialogcontrol(HWND dialog, WPARAM wparam, LPARAM lparam);
// The next enabled tab stop after `from` in template order, wrapping; nullptr if none. The
// previous one before it, for Shift+Tab. An unchecked auto radio button whose group has a
// checked one is no tab stop: Tab enters a group at its chosen button.
HWND nexttabstop(HWND dialog, HWND from);
HWND previoustabstop(HWND dialog, HWND from);
// The dialog that has the operator's keys: the last one shown that is still visible.
HWND activedialog();
void dialogshown(HWND dialog);
void dialoggone(HWND dialog);

// The default handling of keys that no control takes (DefWindowProc's): Alt pressed and
// released alone, F10 and Alt with a letter activate the menu of the control's dialog.
// True when the message was such a key.
bool systemkey(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// WM_SYSCOMMAND SC_KEYMENU: the menu bar becomes active (key 0) or the menu with that
// mnemonic opens, and the menu takes the keys until it is left; returns then.
void trackmenu(HWND dialog, WPARAM key);
// WM_SYSCOMMAND SC_MOVE or SC_SIZE, from the window menu: the keys going down are the
// move's until Enter or Escape; returns then.
void trackmovesize(HWND dialog);
// What an edit does with a message; false when it is none of the edit's.
bool editprocedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
// What a button does with Space.
bool buttonkey(HWND button, UINT message, WPARAM wparam);
// Posts a message ahead of everything queued, as the character TranslateMessage makes is
// read before the next key.
void postmessagefirst(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The messages the layer posts to a control for what the operator did in a backend's view;
// only the control's procedure knows them. In the range the system keeps for itself, so
// no program's own message has their numbers.
constexpr UINT operatorfocusmessage = 0x03F0;  // the operator focused the control
constexpr UINT operatortextmessage = 0x03F1;   // the edit shows new text: lParam names it
constexpr UINT operatormenumessage = 0x03F2;   // the operator left the menu with the mouse
// Takes the text an operatortextmessage for the edit names; false when there is none, or
// it was taken already (a message dispatched twice changes nothing the second time).
bool taketypedtext(HWND edit, LPARAM serial, std::string* text);
// Whether a text typed into the edit is still waiting to be taken.
bool typedtextwaiting(HWND edit);
// Forgets the typed texts waiting for a dialog's edits, or for every dialog (nullptr).
void droptypedtexts(HWND dialog);

// Window classes the program registered (windowclasses.cpp): the one of the name, or
// nullptr; a control of one hands every message to its class's procedure.
const windowclassrecord* findwindowclass(const std::string& name);
LRESULT classprocedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
// Whether a live window is of the class (windows.cpp): its class cannot be unregistered.
bool classinuse(const windowclassrecord* windowclass);

// Placement (placement.cpp): the dialog's client area and each control's rectangle from
// the template, in the backend's pixels, as the dialog is made; the operator's new size of
// the dialog, stored as WM_SIZE reaches it.
void placefromtemplate(HWND dialog);
void takedialogsize(HWND dialog, LPARAM size);

// Painting (painting.cpp, gdi.cpp): a window whose paint is due, for the queue to send it
// WM_PAINT once nothing else is waiting (a backend that paints itself is never asked);
// the controls of registered classes are due once their dialog is shown.
HWND windowtopaint();
void invalidatecontrols(HWND dialog);
// The device a paint of the window draws on, from BeginPaint to EndPaint; gdi.cpp makes
// and frees the device context around it.
HDC opendevicecontext(HWND window, paintdevice* device);
void closedevicecontext(HDC dc);

// Posts as PostMessageA does; input (the operator's, from a backend) also moves the key
// state of GetKeyState when a key message of it is read.
bool postmessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool input);
// The message queue forgets what was posted to the windows of a dialog being destroyed,
// and starts afresh for a new backend.
void dropqueuedmessages(HWND dialog);
void clearmessagequeue();
