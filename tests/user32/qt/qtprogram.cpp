// The program in the Qt window, step by step, for tests.
#include "tests/user32/qt/qtprogram.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "shell/winmain.h"
#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"
#include "user32/qt/qtbackend.h"
#include "user32/qt/windowbinding.h"

// Runs the real WinMain and acts on its window from inside its own message loop. The idle hook
// that runprogram sets finds the window through programwindow and performs one step each time the
// program waits for input, so a step sees the finished work of the one before. The helpers below
// are what the steps use to read widgets and to send clicks and keys. A missing window, or a
// program still running after the last step, is a failure, and the hook then ends the program
// itself.
formdialog* programwindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<formdialog*>(widget);
    if (window != nullptr && boundrecord(window) != nullptr) return window;
  }
  return nullptr;
}

int runprogram(const std::vector<operatorstep>& steps) {
  size_t next = 0;
  setqtidlehook([&steps, &next] {
    // The program waits for input again: every box the last step could open has closed.
    expectarmedanswerstaken();
    formdialog* window = programwindow();
    if (window == nullptr || !window->isVisible()) {
      ADD_FAILURE() << "the program showed no window";
      // Without a window no step can act, so the loop is told to quit and WinMain can return.
      PostQuitMessage(0);
      return true;
    }
    HWND dialog = boundrecord(window);
    if (next == 0) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    if (next == steps.size()) {
      ADD_FAILURE() << "the program is still running";
      DestroyWindow(dialog);
      return true;
    }
    // The counter moves on before the step's body runs, so a step is never started twice.
    steps[next++](window, dialog);
    return true;
  });
  char commandline[] = "";
  const int exitcode = WinMain(testinstance(), nullptr, commandline, SW_SHOWDEFAULT);
  // The hook refers to steps and to the local counter, so it must be removed before this function
  // returns.
  setqtidlehook(nullptr);
  pumpqt();
  expectarmedanswerstaken();
  EXPECT_EQ(next, steps.size()) << "the program ended before the operator was done";
  return exitcode;
}

QWidget* widget(HWND dialog, int id) {
  return widgetof(dialog, id);
}
QString textof(HWND dialog, int id) {
  return dynamic_cast<QLineEdit*>(widget(dialog, id))->text();
}
bool checked(HWND dialog, int id) {
  return dynamic_cast<QAbstractButton*>(widget(dialog, id))->isChecked();
}

void click(HWND dialog, int id) {
  QTest::mouseClick(widget(dialog, id), Qt::LeftButton);
}
void typeinto(HWND dialog, int id, const char* text) {
  widget(dialog, id)->setFocus();
  QTest::keyClicks(widget(dialog, id), text);
}

QAction* menuitem(QWidget* window, const QString& menu, const QString& item) {
  for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
    if (top->text() != menu) continue;
    for (QAction* action : top->menu()->actions()) {
      if (action->text() == item) return action;
    }
  }
  return nullptr;
}

void presskey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void pressescape(formdialog* window) {
  QWidget* focused = QApplication::focusWidget();
  // When no widget has the focus, the key goes to the window itself.
  QTest::keyClick(focused != nullptr ? focused : window, Qt::Key_Escape);
}
