// formsession on Linux: the program runs on the in-memory dialog; each time its message
// queue runs dry the next command line is carried out, and message boxes are printed.
#include <cstdio>

#include "formsession/sessionscript.h"
#include "user32/memory/memorybackend.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

}  // namespace

int main() {
  memorybackendhooks hooks;
  hooks.messagebox = [](const shownmessagebox& box) {
    printmessagebox(stdout, box.caption.c_str(), box.text.c_str());
  };
  hooks.idle = [] { return runsessionline(stdin, stdout); };
  hooks.created = [](HWND dialog) { sessiondialogcreated(stdout, dialog); };
  hooks.destroyed = [](HWND dialog) { sessiondialogclosing(stdout, dialog); };
  useinmemorybackend(hooks);

  char commandline[] = "";
  int exitcode = WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline,
                         SW_SHOWDEFAULT);
  printsessionend(stdout, exitcode);
  return 0;
}
