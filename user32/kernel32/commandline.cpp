// The command line: Linux's separate arguments joined into one Win32 command line.
#include "user32/kernel32/commandline.h"

#include <string>

#include "user32/kernel32/filenames.h"

namespace {

std::wstring commandline;

// The C runtime reads the program's name up to the next quote when it starts with one,
// with no escapes; a name holding a quote cannot be written, and loses it.
void appendprogramname(const std::wstring& name) {
  commandline += L'"';
  for (wchar_t c : name)
    if (c != L'"') commandline += c;
  commandline += L'"';
}

// The C runtime's rules: backslashes are literal unless they come before a quote, where
// each pair stands for one backslash and an odd one makes the quote literal.
void appendargument(const std::wstring& argument) {
  bool plain = !argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos;
  commandline += L' ';
  if (plain) {
    commandline += argument;
    return;
  }
  commandline += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    commandline.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    commandline += c;
  }
  commandline.append(2 * backslashes, L'\\');
  commandline += L'"';
}

}  // namespace

void setcommandline(int argc, const char* const* argv) {
  commandline.clear();
  appendprogramname(argc > 0 && argv[0] != nullptr ? widefilename(argv[0]) : L"compcalc");
  for (int i = 1; i < argc; ++i)
    if (argv[i] != nullptr) appendargument(widefilename(argv[i]));
}

LPWSTR GetCommandLineW() {
  if (commandline.empty()) appendprogramname(L"compcalc");
  return &commandline[0];
}
