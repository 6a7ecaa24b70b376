// The user-interface operations the program calls, by their Win32 names: on Linux our own
// stand-in declares and realises them. The build picks this folder or seam/windows.
#pragma once
#include "user32/user32.h"
#include "user32/painting.h"
#include "user32/accelerators.h"
#include "user32/kernel32/commandline.h"
#include "user32/filedialog.h"

// How the lines of a text end on this platform, as the clipboard's text has them.
constexpr char textlineend[] = "\n";
