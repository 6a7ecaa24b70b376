// The C runtime's reading of a command line, for its first argument only: the program's
// name ends at a blank outside quotes, and an argument's quotes and backslashes follow
// the runtime's rules, so a file name reads as Windows hands it to any program.
#include "shell/commandline.h"

namespace {

bool isblank(WCHAR c) {
  return c == L' ' || c == L'\t';
}

// The program's name: quotes group, nothing escapes.
LPCWSTR skipprogramname(LPCWSTR p) {
  bool inquotes = false;
  while (*p != 0 && (inquotes || !isblank(*p))) {
    if (*p == L'"') inquotes = !inquotes;
    ++p;
  }
  return p;
}

}  // namespace

bool firstcommandargument(LPCWSTR commandline, std::wstring* argument) {
  if (commandline == nullptr) return false;
  LPCWSTR p = skipprogramname(commandline);
  while (isblank(*p)) ++p;
  if (*p == 0) return false;
  std::wstring read;
  bool inquotes = false;
  for (;;) {
    // 2n backslashes and a quote: n backslashes, and the quote opens or closes; 2n + 1 and
    // a quote: n backslashes and the quote itself; backslashes before anything else stay.
    std::size_t backslashes = 0;
    while (*p == L'\\') {
      ++backslashes;
      ++p;
    }
    bool copy = true;
    if (*p == L'"') {
      if (backslashes % 2 == 0) {
        if (inquotes && p[1] == L'"') {
          ++p;  // "" inside quotes is one quote
        } else {
          copy = false;
          inquotes = !inquotes;
        }
      }
      backslashes /= 2;
    }
    read.append(backslashes, L'\\');
    if (*p == 0 || (!inquotes && isblank(*p))) break;
    if (copy) read += *p;
    ++p;
  }
  *argument = read;
  return true;
}
