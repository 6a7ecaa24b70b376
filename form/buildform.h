// The form and a build: reading every choice and text off the dialog, and making the
// dialog show a build exactly.
#pragma once
#include "form/build.h"
#include "platform.h"

// The form as it is now. A text longer than a build holds is kept one byte too long, so
// that it still differs from every build and saving it can say what is wrong.
build readformbuild(HWND dialog);

// Makes the form what the build says: each group's button checked as CheckRadioButton
// checks it (no command, so no linked text is written over the build's), the owned
// fields enabled only beside their chosen button, and every field's text.
void showbuild(HWND dialog, const build& b);
