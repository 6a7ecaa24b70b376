// The forms a press of calculate is measured on: what the operator has chosen and typed,
// and what the press must give, so a benchmark never times the wrong path.
#pragma once
#include <string>

#include "platform.h"

struct fieldtext {
  int id;
  const char* text;
};

struct presscase {
  const char* name;
  int buttons[6];       // radio buttons the operator clicks, 0 ends the list
  fieldtext fields[6];  // field texts, {0, nullptr} ends the list
  int status;           // what getoperatorinput returns
  int resultlines;      // lines of the results text, when the input passes
  const char* message;  // the error message, when it fails
};

extern const presscase presscases[];
extern const int presscasecount;

// Clicks the case's buttons and writes its fields into a freshly created dialog.
// Returns an empty text, or what could not be done.
std::string fillform(HWND dialog, const presscase& press);

// Runs one press (the input step, then the calculation when it passes) and returns an
// empty text when it gave what the case expects, or else what it gave.
std::string checkpress(HWND dialog, const presscase& press);

// One press of calculate as the dialog procedure makes it. Returns the input step's status.
int pressonce(HWND dialog);
