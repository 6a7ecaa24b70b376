// The program's command line as Win32 hands it over (KERNEL32's GetCommandLineW): one
// text, each argument quoted as the Windows C runtime would parse it back, so the
// program reads it the same way on every platform. Each argument's bytes are carried as
// user32/kernel32/filenames.h says.
#pragma once
#include "user32/user32.h"

// The entry point of a Linux program (the Qt window, formsession) hands over its
// arguments, the program's name first.
void setcommandline(int argc, const char* const* argv);

LPWSTR GetCommandLineW();
