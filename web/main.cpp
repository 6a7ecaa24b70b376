// The program's entry point on the page: the dialog on the page's backend and WinMain,
// whose loop waits on the page's events. The page hands it the arguments (a build to open,
// from the page's address), and keeps the form as the operator left it in the browser's
// storage through the two functions below (web/webfiles.js).
#include <emscripten.h>

#include <string>

#include "form/buildform.h"
#include "form/buildtext.h"
#include "user32/kernel32/commandline.h"
#include "user32/web/webbackend.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct
HWND maindialog = nullptr;

std::string commandlineof(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

}  // namespace

// The form as it is now, as a build file's text; nullptr once the dialog is gone or for a
// text longer than a build holds.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webformtext() {
  static char text[buildtextlimit + 1];
  if (!IsWindow(maindialog)) return nullptr;
  std::size_t length = 0;
  char problem[buildmessagesize];
  if (!writebuildtext(readformbuild(maindialog), text, &length, problem)) return nullptr;
  text[length] = '\0';
  return text;
}

// Makes the form show the build text kept from an earlier visit; a text that is no build
// leaves the form as it is. True when the form shows it.
extern "C" EMSCRIPTEN_KEEPALIVE bool webshowformtext(const char* text) {
  if (!IsWindow(maindialog) || text == nullptr) return false;
  build kept = startbuild();
  buildtexterror error;
  if (!readbuildtext(text, std::char_traits<char>::length(text), &kept, &error)) return false;
  showbuild(maindialog, kept);
  return true;
}

int main(int argc, char** argv) {
  usewebbackend();
  webbackendhooks hooks;
  hooks.created = [](HWND dialog) {
    if (maindialog == nullptr) maindialog = dialog;
  };
  setwebbackendhooks(hooks);
  setcommandline(argc, argv);
  std::string commandline = commandlineof(argc, argv);
  return WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline.data(),
                 SW_SHOWDEFAULT);
}
