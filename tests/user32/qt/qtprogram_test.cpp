// The whole program in the Qt window: WinMain and WndProc over the Qt backend, driven
// with the keyboard and mouse as an operator would. What the operator does reaches the
// program only through WinMain's own message loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "shell/dialogproc.h"
#include "user32/menus.h"
#include "user32/window.h"
#include "user32/qt/formdialog.h"
#include "user32/qt/qtbackend.h"
#include "user32/qt/windowbinding.h"
#include "shell/winmain.h"
#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"
#include "tests/user32/qt/qtprogram.h"

namespace {

// ---- Start-up ----------------------------------------------------------------------------

TEST(qtprogram, StartsWithTheGasketThicknessAndAZeroPistonHeight) {
  // A single step does all the checks, since nothing has to be handled between them. The Escape at
  // its end closes the program and lets runprogram return.
  const int exitcode = runprogram({[](formdialog* window, HWND dialog) {
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(programtitle));
    EXPECT_EQ(textof(dialog, idgasketthickness), QStringLiteral(".030"));
    EXPECT_TRUE(checked(dialog, idheightzero));
    for (int id : {601, 603, 200, 204, 208, 300, 305, 400, 402, 500, 505})
      EXPECT_FALSE(checked(dialog, id)) << id;
    // These fields start disabled. The test of the bore's Other button below shows one being
    // enabled.
    for (int id : {209, 307, 401, 403, 503, 602, 604})
      EXPECT_FALSE(widget(dialog, id)->isEnabled()) << id;
    for (int id : {700, 800, 801}) EXPECT_TRUE(textof(dialog, id).isEmpty()) << id;
    EXPECT_EQ(focusedid(), 200);
    pressescape(window);
  }});
  EXPECT_EQ(exitcode, 0);
}

// ---- The dialog manager's keys, read by WinMain's loop ------------------------------------

// The keys reach the dialog manager only through IsDialogMessageA in the program's own loop.
TEST(qtprogram, TabShiftTabAndTheMouseMoveTheFocus) {
  // A key sent in one step is handled by the program's loop only after that step returns, so its
  // effect is checked at the start of the next step.
  runprogram({
      [](formdialog*, HWND) { presskey(Qt::Key_Tab); },
      [](formdialog*, HWND dialog) {
        EXPECT_EQ(focusedid(), 201);
        // A failed ASSERT leaves only this step. The steps after it still run.
        ASSERT_NE(dialog->focus, nullptr);
        EXPECT_EQ(dialog->focus->id, 201);
        presskey(Qt::Key_Backtab, Qt::ShiftModifier);
      },
      [](formdialog*, HWND dialog) {
        EXPECT_EQ(focusedid(), 200);
        // The mouse moves the focus without the dialog manager's keys, and the record has to
        // follow it all the same.
        QTest::mouseClick(widget(dialog, idintakeclose), Qt::LeftButton);
      },
      [](formdialog*, HWND dialog) {
        ASSERT_NE(dialog->focus, nullptr);
        EXPECT_EQ(dialog->focus->id, idintakeclose) << "the record follows the mouse";
        presskey(Qt::Key_Tab);
      },
      [](formdialog* window, HWND) {
        EXPECT_EQ(focusedid(), idrodlength);
        pressescape(window);
      },
  });
}

// ---- Calculations ------------------------------------------------------------------------

TEST(qtprogram, EnterInAFieldShowsTheResultsOfTheTypicalBigTwin) {
  // Declared outside the steps because the box is answered after the step that arms it, and the
  // contents are read when the program has ended.
  seenbox results;
  runprogram({
      [](formdialog*, HWND dialog) {
        // The four clicks choose one button in each of four groups. All of them have been handled
        // by the time the next step starts.
        for (int id : {204, 305, 400, 505}) click(dialog, id);
      },
      [&](formdialog*, HWND dialog) {
        // Nobody typed these two values: the program filled them in when the buttons were chosen.
        EXPECT_EQ(textof(dialog, idgasketbore), QStringLiteral("3.875"));
        EXPECT_EQ(textof(dialog, idrodlength), QStringLiteral("7.440"));
        typeinto(dialog, idintakeclose, "30");
        // The answer is armed before the key that leads to the box, because the box holds up the
        // program until it is closed. The next idle turn also checks that the answer was used.
        answernextbox(&results);
        QTest::keyClick(widget(dialog, idintakeclose), Qt::Key_Return);
      },
      [](formdialog* window, HWND) {
        // The box had taken activation, so the window must be active again before its focus means
        // anything.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(focusedid(), idintakeclose) << "the field keeps the focus after the box";
        pressescape(window);
      },
  });
  EXPECT_EQ(results.caption, QStringLiteral("Calculation Results"));
  EXPECT_EQ(results.icon, QMessageBox::NoIcon);
  // The twin's figures are double the single cylinder's: 2 x 50.12 is 100.24 and 2 x 821.34 is
  // 1642.68.
  EXPECT_EQ(results.text, QStringLiteral("Single Cylinder Displacement = 50.12ci (821.34cc)\n"
                                         "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
                                         "Static Compression Ratio = 10.05:1\n"
                                         "Corrected Compression Ratio = 9.60:1\n"
                                         "Cranking Compression = 207.2psi"));
}

// The box opens from inside the loop's DispatchMessageA, which delivered the click.
TEST(qtprogram, TheButtonWithNothingChosenShowsTheFirstError) {
  seenbox error;
  runprogram({
      [&](formdialog*, HWND dialog) {
        // Armed before the click for the same reason as above. With no bore, stroke or anything
        // else chosen, only the first complaint is expected.
        answernextbox(&error);
        click(dialog, idcalculate);
      },
      [](formdialog* window, HWND) { pressescape(window); },
  });
  EXPECT_EQ(error.caption, QStringLiteral("Error"));
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.text, QStringLiteral("You must specify a bore size"));
}

TEST(qtprogram, ChoosingTheBoresOtherEnablesItsFieldOnly) {
  runprogram({
      [](formdialog*, HWND dialog) { click(dialog, idboreother); },
      [](formdialog*, HWND dialog) {
        EXPECT_TRUE(widget(dialog, idborefield)->isEnabled());
        // The stroke's field shows that the click opened the bore's field alone.
        EXPECT_FALSE(widget(dialog, idstrokefield)->isEnabled());
        QTest::keyClick(widget(dialog, idboreother), Qt::Key_Down);  // into its field
      },
      [](formdialog*, HWND dialog) {
        EXPECT_TRUE(checked(dialog, idboreother)) << "moving into the field chooses nothing";
        // The arrow could land here only because the field is enabled, as disabled controls are
        // passed over.
        EXPECT_TRUE(widget(dialog, idborefield)->hasFocus());
        EXPECT_TRUE(widget(dialog, idborefield)->isEnabled());
        // Choosing a listed bore has to undo the other choice: the next step expects the field
        // disabled again and the gasket bore filled in.
        click(dialog, 204);
      },
      [](formdialog* window, HWND dialog) {
        EXPECT_TRUE(checked(dialog, 204));
        EXPECT_FALSE(widget(dialog, idborefield)->isEnabled());
        EXPECT_EQ(textof(dialog, idgasketbore), QStringLiteral("3.875"));
        pressescape(window);
      },
  });
}

// ---- The menu from the keyboard, and the focus after menus and boxes --------------------

// A key as the keyboard sends it: to the window, which hands it to its focus or open menu.
void keyboard(formdialog* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // An open menu is a window of its own and gets the key first. Sending to the window handle
  // instead of a widget lets Qt route the key as it does real input, so menu keys such as F10 and
  // Alt with a letter work.
  QWidget* popup = QApplication::activePopupWidget();
  QTest::keyClick(popup != nullptr ? popup->windowHandle() : window->windowHandle(), key,
                  modifiers);
}

// Gives null both when no popup is open and when the open popup is not a menu.
QMenu* openmenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The File menu on the bar, as it is drawn now.
QImage filemenudrawn(formdialog* window) {
  auto* bar = window->findChild<QMenuBar*>();
  // Takes the bar's first action to be File. The result is an image so that two states can be
  // compared pixel by pixel.
  return bar->grab(bar->actionGeometry(bar->actions().front())).toImage();
}

// The bar shows the keyboard's highlight on File while it is active, as Windows does, and
// shows it no more once the menu is left.
TEST(qtprogram, F10ActivatesTheMenuBarAndEscapeLeavesItOnly) {
  QImage plain;
  runprogram({
      [&plain](formdialog* window, HWND) {
        // The unlit look is kept before F10 is pressed, as the reference for both later
        // comparisons.
        plain = filemenudrawn(window);
        keyboard(window, Qt::Key_F10);
      },
      [&plain](formdialog* window, HWND dialog) {
        EXPECT_EQ(activemenu().owner, dialog);
        EXPECT_EQ(openmenu(), nullptr) << "the bar is active, no menu open";
        EXPECT_NE(filemenudrawn(window), plain) << "File is highlighted";
        keyboard(window, Qt::Key_Escape);
      },
      [&plain](formdialog* window, HWND dialog) {
        EXPECT_EQ(activemenu().owner, nullptr);
        EXPECT_TRUE(IsWindow(dialog)) << "Escape left the menu only";
        EXPECT_EQ(focusedid(), 200);
        // Leaving the bar must restore exactly the picture taken at the start, with no highlight
        // left behind.
        EXPECT_EQ(filemenudrawn(window), plain);
        // The first Escape was used up by the menu bar. With the bar left, this one reaches the
        // dialog and ends the program.
        pressescape(window);
      },
  });
}

TEST(qtprogram, AltWithALetterOpensThatMenuAtItsFirstItem) {
  runprogram({
      [](formdialog* window, HWND) { keyboard(window, Qt::Key_F, Qt::AltModifier); },
      [](formdialog* window, HWND) {
        QMenu* menu = openmenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->menuAction()->text(), QStringLiteral("&File"));
        ASSERT_NE(menu->activeAction(), nullptr);
        // The part after the tab is the shortcut that Qt draws in its own column. It belongs to
        // the action's text, so it has to be in the comparison.
        EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("&New Build\tCtrl+N"));
        // Three Escapes are needed from here: this one closes the menu, the next leaves the bar,
        // and the last closes the dialog.
        keyboard(window, Qt::Key_Escape);
      },
      [](formdialog* window, HWND dialog) {
        EXPECT_EQ(openmenu(), nullptr);
        EXPECT_EQ(activemenu().owner, dialog) << "the bar is still active";
        keyboard(window, Qt::Key_Escape);
      },
      [](formdialog* window, HWND) {
        EXPECT_EQ(activemenu().owner, nullptr);
        EXPECT_EQ(focusedid(), 200);
        pressescape(window);
      },
  });
}

// Alt+F, Escape, Alt+H, Enter (About), Enter (OK): the focus is where it was, so the arrows
// and Escape work at once.
TEST(qtprogram, TheFocusComesBackAfterAMenuAndABox) {
  seenbox about;
  runprogram({
      [](formdialog* window, HWND) { keyboard(window, Qt::Key_F, Qt::AltModifier); },
      [](formdialog* window, HWND) { keyboard(window, Qt::Key_Escape); },
      [](formdialog* window, HWND) { keyboard(window, Qt::Key_H, Qt::AltModifier); },
      [&](formdialog* window, HWND) {
        // Return runs the item highlighted in the Help menu, and that opens the box, so the answer
        // has to be ready first.
        answernextbox(&about);
        keyboard(window, Qt::Key_Return);
      },
      [](formdialog* window, HWND) {
        EXPECT_EQ(activemenu().owner, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the window is active again";
        EXPECT_EQ(focusedid(), 200);
        // A focus that only looks right is not enough: the arrow must move from 200 to 201 and
        // choose it, as it would without the menu and the box.
        keyboard(window, Qt::Key_Down);
      },
      [](formdialog* window, HWND dialog) {
        EXPECT_EQ(focusedid(), 201);
        EXPECT_TRUE(checked(dialog, 201));
        pressescape(window);
      },
  });
  EXPECT_EQ(about.caption, QStringLiteral("About ..."));
}

TEST(qtprogram, AboutNamesTheProgramAndItsVersion) {
  seenbox about;
  runprogram({
      [&](formdialog* window, HWND) {
        answernextbox(&about);
        // Triggers the item directly, so this test does not depend on the menu's keyboard
        // handling.
        menuitem(window, "&Help", "&About...")->trigger();
      },
      [](formdialog* window, HWND) { pressescape(window); },
  });
  EXPECT_EQ(about.caption, QStringLiteral("About ..."));
  EXPECT_EQ(about.icon, QMessageBox::Information);
  // Only the first line is checked, as more text may follow. The version is joined to the literals
  // around it when the file is compiled, so the macro has to be a string literal.
  EXPECT_TRUE(about.text.startsWith(QStringLiteral("Engine Compression Calculator V" COMPCALC_VERSION "\n")))
      << about.text.toStdString();
}

// ---- Ways out ----------------------------------------------------------------------------

struct wayout {
  std::string name;
  // A plain function pointer, so pressescape fits as it is, next to lambdas that capture nothing.
  void (*leave)(formdialog* window);
};
void PrintTo(const wayout& c, std::ostream* out) { *out << c.name; }

const wayout waysout[] = {
    {"escape", pressescape},
    {"closebox", [](formdialog* window) { window->close(); }},
    {"fileexit", [](formdialog* window) { menuitem(window, "&File", "E&xit")->trigger(); }},
};

class qtprogramend : public ::testing::TestWithParam<wayout> {};

TEST_P(qtprogramend, EndsTheProgramWithZeroAndClosesTheWindow) {
  // QPointer turns null by itself when its widget is destroyed, so it can be asked about the
  // window after the program has ended.
  QPointer<QWidget> shown;
  const int exitcode = runprogram({[&](formdialog* window, HWND dialog) {
    shown = window;
    // Leaves with a half-filled form and the focus in an edit field, so each way out is tried with
    // input pending.
    typeinto(dialog, idintakeclose, "3");
    GetParam().leave(window);
  }});
  // Zero is the program's own exit code, passed on from WinMain by runprogram.
  EXPECT_EQ(exitcode, 0);
  EXPECT_TRUE(shown.isNull()) << "the window is gone once the program has ended";
}

INSTANTIATE_TEST_SUITE_P(program, qtprogramend, ::testing::ValuesIn(waysout),
                         [](const auto& info) { return info.param.name; });

}  // namespace
