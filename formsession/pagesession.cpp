// formsession on the page: the program runs on the page's backend in a browser, as the
// operator sees it; each time its queue runs dry the next command line is carried out, and
// message boxes are printed and then answered by a press of their button on the page. The
// driver (tests/web/pagesession.js) puts the script in the file "/session", the builds in
// the working folder, and reads what was printed from "/session.out" once the page says
// the session is over.
#include <emscripten.h>

#include <cstdio>

#include "formsession/sessioncommands.h"
#include "formsession/sessionscript.h"
#include "user32/kernel32/commandline.h"
#include "user32/messageboxbuttons.h"
#include "user32/web/webbackend.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

EM_JS(void, jssessionover, (), { compcalcpage.sessionover(); });

}  // namespace

int main(int argc, char** argv) {
  std::FILE* in = std::fopen("/session", "rb");
  std::FILE* out = std::fopen("/session.out", "wb");
  if (in == nullptr || out == nullptr) {
    std::fputs("formsession: the page has no session to play\n", stderr);
    return 1;
  }
  setcommandline(argc, argv);
  usewebbackend();
  webbackendhooks hooks;
  hooks.messagebox = [in, out](const char* caption, const char* text, UINT type) {
    printmessagebox(out, caption, text);
    int buttons[3];
    int count = messageboxbuttons(type, buttons);
    if (count == 1) return buttons[0];
    int answer = answermessagebox(in, out, buttons, count);
    for (int i = 0; i < count; ++i)
      if (buttons[i] == answer) return answer;
    return messageboxescape(type);
  };
  hooks.choosefile = [in, out](const filedialogrequest& request, std::string* path) {
    return answerstandinfiledialog(in, out, request.save, path);
  };
  hooks.idle = [in, out] { return runsessionline(in, out); };
  hooks.created = [out](HWND dialog) { sessiondialogcreated(out, dialog); };
  hooks.destroyed = [out](HWND dialog) { sessiondialogclosing(out, dialog); };
  setwebbackendhooks(hooks);

  emptyclipboard();  // every session starts with nothing to paste
  char commandline[] = "";
  int exitcode = WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline,
                         SW_SHOWDEFAULT);
  printsessionend(out, exitcode);
  std::fclose(out);
  std::fclose(in);
  jssessionover();
  return 0;
}
