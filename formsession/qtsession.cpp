// formsession-qt: runs the program's own WinMain on the Qt window, offscreen, and plays a
// session from standard input as real Qt input on the widgets; each time the program's
// queue runs dry the next line is carried out. The boxes and dialogs the program opens
// are printed and answered as on the other runners (qtsessionwindows.cpp). formsession-qt
// FILE hands FILE to the program as its command line does.
#include "formsession/qtsession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "formsession/sessioncommands.h"
#include "shell/winmain.h"
#include "user32/backend.h"
#include "user32/kernel32/commandline.h"
#include "user32/menus.h"
#include "user32/qt/qtbackend.h"
#include "user32/qt/windowbinding.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

// The program's dialog: the first of its windows, once shown.
HWND findprogramdialog() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (HWND record = boundrecord(window); record != nullptr && record->isdialog) return record;
  return nullptr;
}

bool ended = false;

// What the window shows must be what the records hold: each control's text, check and
// enabling, and the focus (while no menu has the keys). A difference is printed, so the
// session's output tells of it.
void checkwindow(std::FILE* out) {
  HWND dialog = addresseddialog();
  if (dialog == nullptr || !IsWindow(dialog)) return;
  for (HWND control : dialog->children) {
    QWidget* widget = viewof(control);
    if (widget == nullptr) continue;
    bool differs = widget->isEnabled() != control->enabled;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
      differs = differs || edit->text().toUtf8().toStdString() != control->text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      differs = differs || (button->isCheckable() && button->isChecked() != control->checked);
    if (differs) std::fprintf(out, "window differs from the record of %d\n", control->id);
  }
  // The focus, while the dialog's window has the keyboard and no menu has the keys.
  bool menu = activemenu().owner != nullptr || QApplication::activePopupWidget() != nullptr;
  if (menu || QApplication::activeWindow() != viewof(dialog)) return;
  HWND shown = boundrecord(QApplication::focusWidget());
  if (shown != dialog->focus)
    std::fprintf(out, "window focus %d differs from the record's %d\n", shown ? shown->id : 0,
                 dialog->focus ? dialog->focus->id : 0);
}

// Between lines, what the last one set going is finished first: Qt's own events, then
// what they posted to the program's queue.
bool runnextline() {
  if (ended) return false;
  QCoreApplication::processEvents();
  if (inputwaiting()) return true;
  if (sessiondialog() == nullptr) setsessiondialog(findprogramdialog());
  checkwindow(stdout);
  if (runsessionline(stdin, stdout)) return true;
  // The end of the input ends the program as the quit message does, with nothing printed.
  ended = true;
  PostQuitMessage(0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  setcommandline(argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display, whatever the environment has
  QApplication application(argc, argv);
  watchsessionwindows();
  useqtbackend();
  setqtidlehook(runnextline);
  emptyclipboard();  // every session starts with nothing to paste

  char commandline[] = "";
  int exitcode =
      WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT);
  printsessionend(stdout, exitcode);
  // The destroyed dialog's widgets wait for the event loop; free them before Qt goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
