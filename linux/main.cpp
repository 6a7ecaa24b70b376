// The program's entry point on Linux: checks that a display answers, starts Qt as the
// desktop's program of its id, puts the dialog on the Qt backend and runs WinMain, whose
// result is the exit code.
#include <QApplication>
#include <cstdio>
#include <string>

#include "desktop/desktopidentity.h"
#include "linux/displaycheck.h"
#include "user32/kernel32/commandline.h"
#include "user32/qt/qtbackend.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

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
  // Qt would end the program with a page about platform plugins, and a core dump, when its
  // display does not answer. A display named but gone, or a name that is none, is to the
  // operator the same as no display at all: one line, whatever was tried.
  if (!displayreachable(nullptr)) {
    std::fputs(
        "compcalc: no display answers; set DISPLAY to a running X server to see the window "
        "(build/formsession runs a session without one)\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  takedesktopidentity();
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
