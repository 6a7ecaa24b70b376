// What a backend supplies to the layer (realising the dialog, message boxes, waiting for
// input), and how a backend reports the operator's actions to the layer. The in-memory
// backend shows nothing; the Qt backend mirrors every window record in a widget.
#pragma once
#include <string>

#include "user32/filedialogrequest.h"
#include "user32/paintdevice.h"
#include "user32/window.h"

class dialogbackend {
 public:
  virtual ~dialogbackend() = default;
  // A dialog and its controls exist, before its procedure sees WM_INITDIALOG.
  // Returning false makes the dialog's creation fail.
  virtual bool created(HWND dialog) = 0;
  virtual void shown(HWND dialog, int showcommand) = 0;
  // A window's text, checked or enabled state changed, or a dialog's focus: by the program,
  // or by the dialog manager acting on the operator's input. The view shows the record.
  virtual void changed(HWND window) = 0;
  // The dialog is about to be freed; drop everything that refers to it.
  virtual void destroyed(HWND dialog) = 0;
  // A modal box: caption, text, the buttons and the icon of the type. Returns the button
  // the operator pressed (IDOK for a box with one button).
  virtual int messagebox(HWND owner, const char* text, const char* caption, UINT type) = 0;
  // A modal file dialog. True with the chosen file's name in *chosen (the file system's
  // bytes), false when the operator cancelled; a backend without one cancels.
  virtual bool choosefile(HWND /*owner*/, const filedialogrequest& /*request*/,
                          std::string* /*chosen*/) {
    return false;
  }
  // The message queue is empty: wait until the operator does something that posts a
  // message, i.e. until inputwaiting() (or nothing more will come: then return false and
  // the loop ends with 0).
  virtual bool waitforinput() = 0;
  // Whether the text would show whole in the edit, which has no auto-scroll: characters
  // typed or pasted go in only as far as they fit (editcontrol.cpp).
  virtual bool textfits(HWND edit, const std::string& text) = 0;
  // The dialog's menu became active or left, or moved within (user32/menus.h).
  virtual void menuchanged(HWND dialog) = 0;
  // The clipboard's text: the in-memory backend keeps it, the Qt backend is the desktop's.
  // An empty text is still a text, which a paste puts in over the selection; an emptied
  // clipboard holds none, and a paste does nothing.
  virtual void setclipboardtext(const std::string& text) = 0;
  virtual void emptyclipboard() = 0;
  virtual bool clipboardtext(std::string* text) = 0;
  // The dialog's base units in pixels, which MapDialogRect and the template's placement
  // use: the view's own, from the font it shows the dialog in.
  virtual void baseunits(HWND dialog, int* x, int* y) = 0;
  // Painting. A backend that paints itself (a window system's paint events) is told when a
  // window becomes invalid and calls paintwindow from its own event; the layer's queue
  // sends WM_PAINT otherwise. BeginPaint takes the window's device, EndPaint gives it back;
  // none (nullptr) draws nothing.
  virtual bool paintsitself() { return false; }
  virtual void invalidated(HWND /*window*/) {}
  virtual void paintnow(HWND /*window*/) {}  // UpdateWindow: the paint due, before returning
  virtual paintdevice* beginpaint(HWND /*window*/) { return nullptr; }
  virtual void endpaint(HWND /*window*/) {}
};

// Chooses the backend; the layer does not own it. Must be set before the dialog is created.
void setdialogbackend(dialogbackend* backend);
dialogbackend* currentdialogbackend();

// The operator's input, as a backend reports it. Everything goes onto the message queue, as
// Win32 posts hardware input, and does its work only when the program's own loop reads it:
// IsDialogMessageA takes the dialog manager's keys, DispatchMessageA delivers the rest to
// the window it names. A backend never writes a window record itself.
// Posts one message of input: WM_KEYDOWN / WM_KEYUP to the focused window (GetKeyState
// follows these as they are read), BM_CLICK to a clicked button, WM_COMMAND to the dialog
// for a menu item, WM_SYSCOMMAND SC_CLOSE to the dialog for its close box. False for a
// window that is not ours.
bool postoperatorinput(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The operator changed an edit's text in the view (which already shows it): once the loop
// delivers what this posts, the edit's record holds the text and the dialog has EN_CHANGE,
// unless the edit was disabled meanwhile; then the view is told to show the record again.
bool operatortyped(HWND edit, const char* text);
// The operator moved the keyboard focus to a control in the view (with the mouse, say): once
// the loop delivers what this posts, the dialog's focus is that control. A control that can
// no longer take it leaves the focus where it was, and the view is told so.
bool operatorfocused(HWND control);
// The operator left the active menu with the mouse (chose an item of it, which the view
// reports as a menu item too, or clicked elsewhere): once the loop reads what this posts,
// the menu is no longer active.
bool operatorleftmenu(HWND dialog);
// The operator resized the dialog to a client area of width by height pixels: once the
// loop delivers the WM_SIZE this posts, the dialog's record has the size and its procedure
// lays its controls out again.
bool operatorresized(HWND dialog, int width, int height);
// How a key was pressed: Shift is reported round it (the dialog manager reads it as the key
// state), Alt makes it a system key, and a key held down repeats.
struct keyhow {
  bool shift;
  bool alt;
  bool repeat;
};
// A key the operator pressed or let go, posted as a keyboard gives it to Win32: WM_KEYDOWN
// and WM_KEYUP to the window, or WM_SYSKEYDOWN and WM_SYSKEYUP for F10, Alt and keys
// pressed with Alt, with the bits of lParam a keyboard sets.
bool operatorkey(HWND window, WPARAM key, bool down, keyhow how);
// A letter or digit pressed with Ctrl (and perhaps Shift or Alt): the modifiers' and the
// key's downs and ups, as WM_KEYDOWN and WM_KEYUP to the window, so the program's loop finds
// the chord in its accelerator table by the key state.
bool operatorchord(HWND window, WPARAM key, bool shift, bool alt);
// A backend that paints itself, in its paint event for the window: the window's procedure
// is sent WM_PAINT at once, and BeginPaint gives it the backend's device for the window.
void paintwindow(HWND window);
// Whether the queue holds a message for the loop (or the quit message is due): the backend's
// wait for input is over once it does.
bool inputwaiting();

// The dialog manager's handling done at once, without the queue, for drivers that act on the
// dialog directly (tests, the bench); a backend posts instead.
// Clicks a control: an enabled auto radio button becomes the checked one of its group and
// its command goes to the dialog; a push button sends its command. Returns false (and does
// nothing) for anything else or a disabled control.
bool clickcontrol(HWND control);
// The operator changed an enabled edit's text: stores it and notifies the dialog (EN_CHANGE).
bool typeintocontrol(HWND edit, const char* text);
// Sends a command to the dialog's procedure as WM_COMMAND (menu items, Enter, Escape, close).
void senddialogcommand(HWND dialog, int command);
// Forgets every window class the program registered, so a test starts without them.
void forgetwindowclasses();
