// How our stand-in carries a Linux file name in the wide text of the Win32 calls that take
// one (the file dialogs, the command line): the name's bytes read as UTF-8, and each byte
// that is not part of valid UTF-8 carried alone as U+DC00 plus the byte, a code point that
// valid UTF-8 never yields. So any name's bytes go through wide text and come back as
// they were.
#pragma once
#include <string>

#include "user32/user32.h"

std::wstring widefilename(const std::string& bytes);
std::string filenamebytes(const WCHAR* name);

// The name as the window shows it, in UTF-8: each byte that was no UTF-8 shows as '?'.
std::string filenametext(const WCHAR* name);
