// The build named on the command line: the first argument after the program's name, read
// by the Windows C runtime's rules from the wide command line, the same on every platform.
#pragma once
#include <string>

#include "platform.h"

// False when the line names nothing after the program.
bool firstcommandargument(LPCWSTR commandline, std::wstring* argument);
