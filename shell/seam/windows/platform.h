// The user-interface operations the program calls, by their Win32 names: on Windows the
// system's own. The build picks this folder or seam/linux.
#pragma once
#include <windows.h>

// How the lines of a text end on this platform, as the clipboard's text has them.
constexpr char textlineend[] = "\r\n";
