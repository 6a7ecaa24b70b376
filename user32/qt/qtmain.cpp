// The program's entry point on Linux: starts Qt, puts the dialog on the Qt backend and
// runs WinMain, whose result is the exit code.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "user32/commandline.h"
#include "user32/qt/qtbackend.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

bool isset(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Without any of these Qt would stop with a page about platform plugins.
bool hasdisplay() {
  return isset("DISPLAY") || isset("WAYLAND_DISPLAY") || isset("QT_QPA_PLATFORM");
}

// The arguments after the program's name, joined by spaces, as Windows hands them over.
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
  if (!hasdisplay()) {
    std::fputs(
        "compcalc: no display found; set DISPLAY to run the window "
        "(build/formsession runs a session without one)\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  useqtbackend();
  // Qt has taken its own options out: the rest is the program's, as GetCommandLineW gives
  // them (a build to open), and as WinMain's narrow command line.
  setcommandline(argc, argv);
  std::string commandline = commandlineof(argc, argv);
  const int exitcode = WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr,
                               commandline.data(), SW_SHOWDEFAULT);
  // The destroyed dialog's widgets wait for the event loop; free them before Qt goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return exitcode;
}
