// The program's entry point on the page: the dialog on the page's backend and WinMain,
// whose loop waits on the page's events. The page hands it the arguments a build to
// open comes in (web/compcalc.html).
#include <string>

#include "user32/kernel32/commandline.h"
#include "user32/web/webbackend.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

std::string commandlineof(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  usewebbackend();
  setcommandline(argc, argv);
  std::string commandline = commandlineof(argc, argv);
  return WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline.data(),
                 SW_SHOWDEFAULT);
}
