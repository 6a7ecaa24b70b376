// Where the input step reads the form from: the dialog itself, or a build, as the form
// would show it, so a build can be worked out with the form's own checks without touching
// the form. Only the input step calls these.
#pragma once
#include "form/build.h"
#include "platform.h"

// IsDlgButtonChecked, GetDlgItemTextA and SetDlgItemTextA on the dialog; while a build is
// being read, the same on the build instead (the dialog is then not used).
bool sourcechecked(HWND dialog, int id);
UINT sourcetext(HWND dialog, int id, char* text, int capacity);
void setsourcetext(HWND dialog, int id, const char* text);

// The input step over a build instead of the dialog: the same checks, messages and
// quantities as on a form showing the build. A gasket bore the step raises to the bore is
// written into *b, as it would be into the form's field.
int getbuildinput(build* b);
