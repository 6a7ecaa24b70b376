// What a backend supplies to the layer (realising the dialog, message boxes, waiting for
// input), and what the layer offers a backend for the operator's actions. The in-memory
// backend shows nothing; the Qt backend mirrors every window record in a widget.
#pragma once
#include "user32/window.h"

class dialogbackend {
 public:
  virtual ~dialogbackend() = default;
  // A dialog and its controls exist, before its procedure sees WM_INITDIALOG.
  // Returning false makes the dialog's creation fail.
  virtual bool created(HWND dialog) = 0;
  virtual void shown(HWND dialog, int showcommand) = 0;
  // The program changed a window's text, checked or enabled state.
  virtual void changed(HWND window) = 0;
  // The dialog is about to be freed; drop everything that refers to it.
  virtual void destroyed(HWND dialog) = 0;
  // A modal box: caption, text, one OK button, the icon of the type. Returns IDOK.
  virtual int messagebox(HWND owner, const char* text, const char* caption, UINT type) = 0;
  // The message queue is empty: wait until the operator does something that posts a
  // message (or nothing more will come: then return false and the loop ends with 0).
  virtual bool waitforinput() = 0;
};

// Chooses the backend; the layer does not own it. Must be set before the dialog is created.
void setdialogbackend(dialogbackend* backend);
dialogbackend* currentdialogbackend();

// The operator's actions, as the dialog manager handles them on every backend.
// Clicks a control: an enabled auto radio button becomes the checked one of its group and
// its command goes to the dialog; a push button sends its command. Returns false (and does
// nothing) for anything else or a disabled control.
bool clickcontrol(HWND control);
// The operator changed an enabled edit's text: stores it and notifies the dialog (EN_CHANGE).
bool typeintocontrol(HWND edit, const char* text);
// Sends a command to the dialog's procedure as WM_COMMAND (menu items, Enter, Escape, close).
void senddialogcommand(HWND dialog, int command);
