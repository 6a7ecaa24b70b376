// The user-interface operations the program calls, by their Win32 names. On Windows they
// are the system's own; elsewhere our layer declares and realises them.
#pragma once
#if defined(_WIN32)
#include <windows.h>
#else
#include "shell/linux/user32.h"
#endif
