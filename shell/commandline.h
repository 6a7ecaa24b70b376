// The build named on the command line: the first argument after the program's name, read
// by the Windows C runtime's rules from the wide command line, the same on every platform.
#pragma once
#include <cstddef>

#include "platform.h"

// Copies the first argument into out, cut to capacity - 1 characters and ended with a
// zero (capacity at least 1); returns its whole length, or -1 when the line names nothing
// after the program.
long firstcommandargument(LPCWSTR commandline, WCHAR* out, std::size_t capacity);
