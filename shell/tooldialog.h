// What the Tools dialogs share: reading a number from one of their fields, showing an error
// over them, running the main form's calculation, writing figures, and writing into the
// main form as the operator would.
#pragma once
#include "platform.h"

// Reads the field as the input step reads the form's fields, cut to 19 characters; false
// when it is blank or holds no number ("4,600" is none).
bool readtoolnumber(HWND tool, int id, float* value);

// The "Error" box with the error icon, owned by the tool dialog, which stays as it was.
void showtoolerror(HWND tool, const char* message);

// Empties the answer field and disables its "Use" button (0 for none): each Work Out or
// Solve starts so, and one that fails leaves it so, so no answer stands beside entries it
// was not worked out from.
void clearanswer(HWND tool, int answer, int use);

// Runs the main form's input step and calculation, as Calculate does; when either fails
// shows its message over the tool dialog and returns false.
bool calculatemainform(HWND tool, HWND mainform);

// The value with the given number of decimals (0 to 3), as a field of the form takes it: the
// engine's formatter, then a zero shown without its minus, and a figure of three decimals
// below 1 without its leading zero, as the form writes its gasket thickness (".030").
// False, and no text, when the value is not finite or is too large to be any field's.
constexpr int figuresize = 20;
bool formatfigure(char (&text)[figuresize], double value, int decimals);

// Limits a field of a Tools dialog to the characters the form's fields take from the
// operator (fieldtextlimit), at its WM_INITDIALOG.
void limittoolfield(HWND tool, int field);

// Appends text, cutting what does not fit; out stays terminated.
void appendtext(char* out, int capacity, const char* text);

// Chooses a radio button of the main form as a click does: it becomes the checked one of
// its group and the form's procedure hears of it, so the field it owns is enabled.
void chooseonform(HWND mainform, int button);
// Replaces a field's text of the main form, as typing over it does.
void writeonform(HWND mainform, int field, const char* text);

// Puts text (length bytes, terminated) on the clipboard as CF_TEXT; an error box with
// failure over the dialog when the clipboard does not take it.
void copytooltext(HWND tool, const char* text, int length, const char* failure);
