// The dialogs a session addresses: the program's main dialog, and over it the dialogs
// opened since (the Tools dialogs, modal), innermost last. Commands go to the innermost.
#include <algorithm>
#include <vector>

#include "formsession/sessionscript.h"

namespace {

HWND themain;
std::vector<HWND> opened;

void printcaption(std::FILE* out, const char* mark, HWND dialog, const char* caption) {
  static char text[256];
  if (caption == nullptr) {
    GetWindowTextA(dialog, text, sizeof text);
    caption = text;
  }
  std::fprintf(out, "[%s %s]\n", mark, caption);
  std::fflush(out);
}

}  // namespace

void setsessiondialog(HWND dialog) {
  themain = dialog;
  opened.clear();
}

HWND sessiondialog() {
  return themain;
}

HWND addresseddialog() {
  return opened.empty() ? themain : opened.back();
}

void sessiondialogcreated(std::FILE* out, HWND dialog) {
  if (themain == nullptr || !IsWindow(themain))
    setsessiondialog(dialog);
  else
    sessiondialogopened(out, dialog, nullptr);
}

void sessiondialogopened(std::FILE* out, HWND dialog, const char* caption) {
  opened.push_back(dialog);
  printcaption(out, "dialog", dialog, caption);
}

void sessiondialogclosing(std::FILE* out, HWND dialog) {
  auto at = std::find(opened.begin(), opened.end(), dialog);
  if (at == opened.end()) return;
  opened.erase(at);
  printcaption(out, "closed", dialog, nullptr);
}
