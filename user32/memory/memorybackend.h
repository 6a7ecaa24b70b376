// The in-memory backend: the dialog as data (each control's text, checked and enabled
// state), no display. Unit tests and formsession run the program on it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "user32/filedialogrequest.h"
#include "user32/user32.h"

struct shownmessagebox {
  HWND owner;
  std::string caption;
  std::string text;
  UINT type;
};

struct memorybackendhooks {
  // Called when the program has created a dialog, before its procedure's WM_INITDIALOG:
  // how a driver working from the idle hook learns which dialog to act on.
  std::function<void(HWND)> created;
  // Called when a dialog is about to be destroyed, while its records can still be read.
  std::function<void(HWND)> destroyed;
  // Called for every message box. A box with one button then counts as answered with it.
  std::function<void(const shownmessagebox&)> messagebox;
  // Called next for a box with more than one button: returns the button pressed (IDYES,
  // IDNO, ...). Without it, or with an answer the box has no button for, the box is left
  // as Escape leaves it.
  std::function<int(const shownmessagebox&)> answer;
  // Called for every file dialog: true with the chosen file's name (its bytes), false for
  // Cancel. Without it every file dialog is cancelled.
  std::function<bool(const filedialogrequest&, std::string*)> choosefile;
  // Called when the message queue is empty; return false when no more input will come,
  // and the message loop ends as if the quit message had arrived (exit code 0).
  std::function<bool()> idle;
};

// Makes the in-memory backend the current one, with fresh hooks. Without an idle hook an
// empty queue ends the loop at once.
void useinmemorybackend(memorybackendhooks hooks = {});

// Keeps every message box shown from now on, until the backend is installed again; a
// caller that does not ask keeps nothing, and a session of any length runs in flat memory.
void recordmessageboxes();
// Every message box shown while recording since the backend was installed or the record
// was cleared.
const std::vector<shownmessagebox>& shownmessageboxes();
void clearshownmessageboxes();

// Makes the next dialog creation fail, as when the system cannot create the window.
void failnextdialogcreation();
