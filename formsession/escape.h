// Bytes an operator could not read, written out so that what is printed is what was read.
#pragma once
#include <string>

// The text with a backslash written \\, a double quote \", a line break \n, a tab \t and
// any other byte below 0x20 as \xHH (two upper-case hex digits).
std::string escapedtext(const std::string& text);
