// The dialog manager's keyboard on the Qt window: Tab order, arrow keys in a radio group,
// Enter, Escape, the close box and the menu items as commands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "user32/window.h"
#include "tests/user32/recorder.h"
#include "tests/user32/qt/qtform.h"

namespace {

// ---- Tab and Shift+Tab ---------------------------------------------------------------

struct taborder {
  std::string name;
  std::vector<int> enabled;  // owned fields enabled before the walk
  std::vector<int> visits;   // focus after each Tab, starting from the first control
};
void PrintTo(const taborder& c, std::ostream* out) { *out << c.name; }

// Down the left column of each group box before its right column; disabled fields skipped.
const std::vector<int> formorder = {200, 201, 202, 203, 208, 204, 205, 206, 207,
                                    300, 301, 302, 303, 306, 304, 305, 308, 309,
                                    400, 402, 500, 501, 502, 504, 505,
                                    600, 601, 603, 700, 701, 800, 801, 1};

// Works on a copy of formorder and puts field directly behind the first entry equal to after.
// withfield(208, 209), for example, gives 203, 208, 209, 204. When after is not in the list, the
// order comes back unchanged.
std::vector<int> withfield(int after, int field) {
  std::vector<int> order = formorder;
  for (auto at = order.begin(); at != order.end(); ++at) {
    if (*at == after) {
      order.insert(at + 1, field);
      // The insert may move the vector's storage and leaves the iterator invalid, so the loop has
      // to stop here.
      break;
    }
  }
  return order;
}

// The table copies formorder while the file's globals are being set up, so it must stay below that
// list. Each row after the first enables one field and expects it right behind the button it
// belongs to.
const taborder taborders[] = {
    {"startingform", {}, formorder},
    {"boreotherfield", {209}, withfield(208, 209)},
    {"domefield", {401}, withfield(400, 401)},
    {"belowdeckfield", {602}, withfield(601, 602)},
};

class qttaborder : public qtform, public ::testing::WithParamInterface<taborder> {};

TEST_P(qttaborder, TabVisitsEveryEnabledTabStopInTemplateOrderAndWraps) {
  // The fields are enabled before the first key, since the walk expects to stop at them.
  for (int field : GetParam().enabled) EnableWindow(GetDlgItem(dialog, field), TRUE);
  const std::vector<int>& visits = GetParam().visits;
  focus(visits.front());
  // The count runs up to and including the number of stops, so the last Tab tests the wrap. With
  // the 33 stops of formorder, Tab 33 expects visits[33 % 33], which is 200 again.
  for (size_t i = 1; i <= visits.size(); ++i) {
    presskey(Qt::Key_Tab);
    EXPECT_EQ(focusedid(), visits[i % visits.size()]) << "after Tab " << i;
  }
  // The whole record of messages must be empty here, not just its commands.
  EXPECT_TRUE(delivered.empty()) << "moving the focus sends no command";
}

TEST_P(qttaborder, ShiftTabWalksBackwards) {
  for (int field : GetParam().enabled) EnableWindow(GetDlgItem(dialog, field), TRUE);
  const std::vector<int>& visits = GetParam().visits;
  focus(visits.front());
  for (size_t i = 1; i <= visits.size(); ++i) {
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    presskey(Qt::Key_Backtab, Qt::ShiftModifier);
    // With 33 stops the first step expects index 32, the Calculate button with id 1, and the last
    // one index 0, back at the start. The unsigned subtraction cannot go below zero because i
    // stops at the size.
    EXPECT_EQ(focusedid(), visits[(visits.size() - i) % visits.size()]) << "after Shift+Tab " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(form, qttaborder, ::testing::ValuesIn(taborders),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, TheFirstTabStopHasTheFocusWhenTheDialogIsShown) {
  // No key is pressed and no focus set first, so this is the state the fixture's dialog comes up
  // in.
  EXPECT_EQ(focusedid(), 200);
}

TEST_F(qtform, TabFocusIsTheRecordsFocus) {
  // In formorder 505 is followed by 600, so this one Tab also crosses from one group box into the
  // next.
  focus(505);
  presskey(Qt::Key_Tab);
  // Qt's focus and the dialog record's focus are kept separately. This test reads the record's,
  // where the walks above read focusedid().
  ASSERT_NE(dialog->focus, nullptr);
  EXPECT_EQ(dialog->focus->id, 600);
}

// ---- Arrow keys ------------------------------------------------------------------------

struct arrowcase {
  std::string name;
  int from;
  Qt::Key key;
  // Controls switched off before the key is pressed, which the arrow then has to pass over.
  std::vector<int> disabled;
  // Controls switched on before the key is pressed, such as field 209, which the arrow passes over
  // while it is disabled.
  std::vector<int> enabled;
  // The id expected both as Qt's focus and as the record's. Where chosen is set, it is also the
  // button that must be checked and must send the command.
  int focusafter;
  bool chosen;  // an auto radio button the arrow moved onto is chosen, and sends its command
};
void PrintTo(const arrowcase& c, std::ostream* out) { *out << c.name; }

// Neighbours follow the template's order, not the numbers: Down from 203 goes to 208, and from
// there to 204. The same key from 208 stops at 209 once that field is enabled, and then chooses
// nothing, because the field is not a radio button.
const arrowcase arrowcases[] = {
    // Within the bore group, in template order.
    {"downtonext", 200, Qt::Key_Down, {}, {}, 201, true},
    {"righttonext", 202, Qt::Key_Right, {}, {}, 203, true},
    {"fromleftcolumntoother", 203, Qt::Key_Down, {}, {}, 208, true},
    {"pastthefieldtorightcolumn", 208, Qt::Key_Down, {}, {}, 204, true},
    {"intotheenabledfield", 208, Qt::Key_Down, {}, {209}, 209, false},
    {"uptoprevious", 204, Qt::Key_Up, {}, {}, 208, true},
    {"lefttoprevious", 201, Qt::Key_Left, {}, {}, 200, true},
    // At a group's ends: onto the group box that follows it, never into the next group.
    {"upwrapstothegroupbox", 200, Qt::Key_Up, {}, {}, idgroupbox, false},
    {"downontothegroupbox", 207, Qt::Key_Down, {}, {}, idgroupbox, false},
    {"strokeontothegroupbox", 309, Qt::Key_Down, {}, {}, idgroupbox, false},
    {"chamberontothegroupbox", 505, Qt::Key_Right, {}, {}, idgroupbox, false},
    {"heightgroup", 601, Qt::Key_Down, {}, {}, 603, true},
    {"domeontothegroupbox", 402, Qt::Key_Down, {}, {}, idgroupbox, false},
    {"fromthebuttonroundtheend", idcalculate, Qt::Key_Down, {}, {}, idgroupbox, false},
    {"fromthebuttontothelabel", idcalculate, Qt::Key_Up, {}, {}, idlabel, false},
    // Disabled buttons are passed over.
    {"skipsdisabled", 200, Qt::Key_Down, {201, 202}, {}, 203, true},
    {"skipsdisabledbackwards", 304, Qt::Key_Up, {306}, {}, 303, true},
};

class qtarrowkeys : public qtform, public ::testing::WithParamInterface<arrowcase> {};

TEST_P(qtarrowkeys, MoveToTheNeighbourInTheGroupAndChooseARadioButton) {
  const arrowcase& c = GetParam();
  // Both lists are applied before the focus is set, so the key already meets the final set of
  // enabled controls.
  for (int id : c.disabled) EnableWindow(GetDlgItem(dialog, id), FALSE);
  for (int id : c.enabled) EnableWindow(GetDlgItem(dialog, id), TRUE);
  focus(c.from);
  presskey(c.key);
  EXPECT_EQ(focusedid(), c.focusafter);
  ASSERT_NE(dialog->focus, nullptr);
  EXPECT_EQ(dialog->focus->id, c.focusafter) << "the record's focus is the window's";
  // For a group box, a label or an edit field the focus moves but no command may be sent, and
  // there is no check mark to look at.
  if (!c.chosen) {
    EXPECT_TRUE(deliveredcommands().empty());
    return;
  }
  HWND chosen = GetDlgItem(dialog, c.focusafter);
  // Comparing the whole list demands exactly one BN_CLICKED, sent by the button moved onto. A
  // second command, or one from the button left behind, would fail.
  EXPECT_EQ(deliveredcommands(),
            std::vector<deliveredmessage>{commandfrom(c.focusafter, BN_CLICKED, chosen)});
  // The check state is tested twice, first as the program reads it through the dialog and then as
  // the Qt button shows it.
  EXPECT_EQ(IsDlgButtonChecked(dialog, c.focusafter), static_cast<UINT>(BST_CHECKED));
  auto* button = dynamic_cast<QAbstractButton*>(control(c.focusafter));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isChecked()) << "the window shows the choice";
}

INSTANTIATE_TEST_SUITE_P(form, qtarrowkeys, ::testing::ValuesIn(arrowcases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, ArrowKeysUncheckTheRestOfTheGroupOnly) {
  // Button 305 belongs to another group and serves as the witness: it must stay checked while the
  // arrows work in the bore group.
  CheckRadioButton(dialog, 300, 309, 305);
  focus(204);
  presskey(Qt::Key_Down);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 205), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 305), static_cast<UINT>(BST_CHECKED));
  // The second Down moves from 205 to 206, which has to take the check mark off 205.
  presskey(Qt::Key_Down);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 205), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_FALSE(dynamic_cast<QAbstractButton*>(control(205))->isChecked());
}

TEST_F(qtform, ArrowKeysInAnEditMoveTheCursorAndSendNothing) {
  focus(800);
  QTest::keyClicks(control(800), "30");
  deliver();
  // Whatever the typing sent is delivered and dropped first, so that only messages caused by the
  // arrows are counted below.
  delivered.clear();
  presskey(Qt::Key_Left);
  // Down would leave a radio button for its neighbour, but in an edit field the focus must stay
  // where it is.
  presskey(Qt::Key_Down);
  EXPECT_EQ(delivered, std::vector<deliveredmessage>{});
  EXPECT_EQ(focusedid(), 800);
}

// ---- Enter, Escape, the close box, the menu -----------------------------------------

struct entercase {
  std::string name;
  int focused;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const entercase& c, std::ostream* out) { *out << c.name; }

// The focus stands on an edit, a radio button and the Calculate button in turn, and the result
// must be the same each time. The keypad's Enter is a different Qt key from Return and carries the
// keypad modifier.
const entercase entercases[] = {
    {"inanedit", 800, Qt::Key_Return, Qt::NoModifier},
    {"keypadinanedit", 701, Qt::Key_Enter, Qt::KeypadModifier},
    {"onaradiobutton", 204, Qt::Key_Return, Qt::NoModifier},
    {"onthebutton", 1, Qt::Key_Return, Qt::NoModifier},
};

class qtenter : public qtform, public ::testing::WithParamInterface<entercase> {};

TEST_P(qtenter, SendsCommandOneOnce) {
  focus(GetParam().focused);
  presskey(GetParam().key, GetParam().modifiers);
  std::vector<deliveredmessage> commands = deliveredcommands();
  // Stops the test unless there is exactly one command, because the next check reads the first
  // element.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, IDOK);
  // This matters most in the case where 204 itself has the focus: Enter must act as the default
  // button and not as a click on the radio button.
  EXPECT_EQ(IsDlgButtonChecked(dialog, 204), static_cast<UINT>(BST_UNCHECKED))
      << "Enter chooses nothing";
}

INSTANTIATE_TEST_SUITE_P(form, qtenter, ::testing::ValuesIn(entercases),
                         [](const auto& info) { return info.param.name; });

// Compares the texts exactly, ampersands included, and looks only at the direct items of each top
// menu. Returns null when the window has no menu bar or nothing matches.
QAction* menuitem(QWidget* window, const QString& menu, const QString& item) {
  auto* bar = window->findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* action : top->menu()->actions()) {
      if (action->text() == item) return action;
    }
  }
  return nullptr;
}

struct leavecase {
  std::string name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and get the
  // window as their argument.
  void (*act)(QWidget* window);
  int command;
};
void PrintTo(const leavecase& c, std::ostream* out) { *out << c.name; }

// Escape, the close box and File's Exit must all arrive as IDCANCEL, while About has its own
// command, 100.
const leavecase leavecases[] = {
    {"escape", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
     IDCANCEL},
    {"closebox", [](QWidget* w) { w->close(); }, IDCANCEL},
    {"fileexit", [](QWidget* w) { menuitem(w, "&File", "E&xit")->trigger(); }, IDCANCEL},
    {"helpabout", [](QWidget* w) { menuitem(w, "&Help", "&About...")->trigger(); }, 100},
};

class qtcommands : public qtform, public ::testing::WithParamInterface<leavecase> {};

TEST_P(qtcommands, ReachTheProcedureAndLeaveTheWindowToIt) {
  // Puts the focus on a known edit field, which is also the widget the Escape case sends its key
  // to.
  focus(800);
  GetParam().act(window());
  deliver();
  std::vector<deliveredmessage> commands = deliveredcommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, GetParam().command);
  // The test's procedure receives the command but does not destroy the dialog, so both the Qt
  // window and its record must still be there.
  EXPECT_TRUE(window()->isVisible()) << "only the program's DestroyWindow closes it";
  EXPECT_TRUE(IsWindow(dialog));
}

INSTANTIATE_TEST_SUITE_P(form, qtcommands, ::testing::ValuesIn(leavecases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, TheCloseBoxArrivesAsTheSystemsCloseFirst) {
  window()->close();
  deliver();
  // At least two messages are needed before the first two are read. Others may follow them.
  ASSERT_GE(delivered.size(), 2u);
  // The order is that of Windows, where the close box sends a system command first and its default
  // handling leads to WM_CLOSE.
  EXPECT_EQ(delivered[0].message, static_cast<UINT>(WM_SYSCOMMAND));
  EXPECT_EQ(delivered[1].message, static_cast<UINT>(WM_CLOSE));
}

TEST_F(qtform, TheMenuBarHoldsFileExitAndHelpAbout) {
  EXPECT_NE(menuitem(window(), "&File", "E&xit"), nullptr);
  EXPECT_NE(menuitem(window(), "&Help", "&About..."), nullptr);
}

}  // namespace
