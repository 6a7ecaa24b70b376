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

struct argumentwriter {
  WCHAR* out;
  std::size_t capacity;
  long length = 0;

  void put(WCHAR c) {
    if (static_cast<std::size_t>(length) + 1 < capacity) out[length] = c;
    ++length;
  }
  void end() {
    std::size_t at = static_cast<std::size_t>(length);
    out[at < capacity ? at : capacity - 1] = 0;
  }
};

}  // namespace

long firstcommandargument(LPCWSTR commandline, WCHAR* out, std::size_t capacity) {
  if (commandline == nullptr || out == nullptr || capacity == 0) return -1;
  LPCWSTR p = skipprogramname(commandline);
  while (isblank(*p)) ++p;
  if (*p == 0) return -1;
  argumentwriter argument{out, capacity};
  bool inquotes = false;
  for (;;) {
    // 2n backslashes and a quote: n backslashes, and the quote opens or closes; 2n + 1 and
    // a quote: n backslashes and the quote itself; backslashes before anything else stay.
    long backslashes = 0;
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
    for (long i = 0; i < backslashes; ++i) argument.put(L'\\');
    if (*p == 0 || (!inquotes && isblank(*p))) break;
    if (copy) argument.put(*p);
    ++p;
  }
  argument.end();
  return argument.length;
}
