// formsession on Linux: the program runs on the in-memory dialog; each time its message
// queue runs dry the next command line is carried out, and message boxes are printed. A
// box with a choice and a file dialog take their answers from the lines that follow.
// formsession FILE hands FILE to the program as its command line does.
#include <cstdio>

#include "formsession/sessioncommands.h"
#include "formsession/sessionscript.h"
#include "user32/kernel32/commandline.h"
#include "user32/memory/memorybackend.h"
#include "user32/messageboxbuttons.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

}  // namespace

int main(int argc, char** argv) {
  setcommandline(argc, argv);
  memorybackendhooks hooks;
  hooks.messagebox = [](const shownmessagebox& box) {
    printmessagebox(stdout, box.caption.c_str(), box.text.c_str());
  };
  hooks.answer = [](const shownmessagebox& box) {
    int buttons[3];
    int count = messageboxbuttons(box.type, buttons);
    return answermessagebox(stdin, stdout, buttons, count);
  };
  hooks.choosefile = [](const filedialogrequest& request, std::string* path) {
    return answerstandinfiledialog(stdin, stdout, request.save, path);
  };
  hooks.idle = [] { return runsessionline(stdin, stdout); };
  hooks.created = [](HWND dialog) { sessiondialogcreated(stdout, dialog); };
  hooks.destroyed = [](HWND dialog) { sessiondialogclosing(stdout, dialog); };
  useinmemorybackend(hooks);

  emptyclipboard();  // every session starts with nothing to paste
  char commandline[] = "";
  int exitcode = WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline,
                         SW_SHOWDEFAULT);
  printsessionend(stdout, exitcode);
  return 0;
}
