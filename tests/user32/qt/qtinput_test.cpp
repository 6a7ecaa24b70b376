// The operator's actions on the Qt window reach the layer only as messages on its queue:
// nothing changes in the records until a loop reads them, and what the layer refuses then
// is put back in the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "form/presets.h"
#include "tests/user32/recorder.h"
#include "tests/user32/qt/qtform.h"
#include "user32/window.h"

namespace {

QAction* aboutitem(QWidget* window) {
  for (QAction* top : window->findChild<QMenuBar*>()->actions())
    for (QAction* action : top->menu()->actions())
      if (action->text() == QStringLiteral("&About...")) return action;
  return nullptr;
}

int recordfocus(HWND dialog) { return dialog->focus != nullptr ? dialog->focus->id : 0; }

// ---- Posted, then delivered -------------------------------------------------------------

struct postedcase {
  std::string name;
  int focused;  // the control focused first
  void (*act)(HWND dialog, QWidget* window);
  int command;  // the command the dialog hears once delivered, or 0 for none
  int focusafter;
};
void PrintTo(const postedcase& c, std::ostream* out) { *out << c.name; }

void key(HWND dialog, int id, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(widgetof(dialog, id), k, modifiers);
}

const postedcase postedcases[] = {
    // The mouse and typing.
    {"clickaradio", 200, [](HWND d, QWidget*) { QTest::mouseClick(widgetof(d, 204), Qt::LeftButton); },
     204, 204},
    {"typing", 800, [](HWND d, QWidget*) { QTest::keyClicks(widgetof(d, 800), "3"); }, 800, 800},
    // The dialog manager's keys.
    {"arrowonaradio", 200, [](HWND d, QWidget*) { key(d, 200, Qt::Key_Down); }, 201, 201},
    {"enter", 800, [](HWND d, QWidget*) { key(d, 800, Qt::Key_Return); }, IDOK, 800},
    {"escape", 800, [](HWND d, QWidget*) { key(d, 800, Qt::Key_Escape); }, IDCANCEL, 800},
    {"tab", 800, [](HWND d, QWidget*) { key(d, 800, Qt::Key_Tab); }, 0, 801},
    {"shifttab", 800, [](HWND d, QWidget*) { key(d, 800, Qt::Key_Backtab, Qt::ShiftModifier); },
     0, 701},
    // The menu and the close box.
    {"menuitem", 800, [](HWND, QWidget* w) { aboutitem(w)->trigger(); }, 100, 800},
    {"closebox", 800, [](HWND, QWidget* w) { w->close(); }, IDCANCEL, 800},
};

class qtposted : public qtform, public ::testing::WithParamInterface<postedcase> {};

TEST_P(qtposted, ChangesNoRecordUntilTheLoopReadsIt) {
  const postedcase& c = GetParam();
  focus(c.focused);
  c.act(dialog, window());
  EXPECT_TRUE(delivered.empty()) << "the procedure heard of it before the loop ran";
  EXPECT_EQ(recordfocus(dialog), c.focused);
  char text[20];
  EXPECT_EQ(GetDlgItemTextA(dialog, 800, text, sizeof text), 0u);
  for (int id : radiobuttons()) EXPECT_EQ(IsDlgButtonChecked(dialog, id), 0u) << id;

  deliver();
  std::vector<deliveredmessage> commands = deliveredcommands();
  if (c.command == 0) {
    EXPECT_TRUE(commands.empty());
  } else {
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, c.command);
  }
  EXPECT_EQ(recordfocus(dialog), c.focusafter);
  EXPECT_EQ(focusedid(), c.focusafter) << "the window shows the record's focus";
}

INSTANTIATE_TEST_SUITE_P(form, qtposted, ::testing::ValuesIn(postedcases),
                         [](const auto& info) { return info.param.name; });

// ---- What the program's loop reads of Qt's own keys ---------------------------------------

// The layer departs here (user32/README.md): typing in a field and Space on a button are
// Qt's own. The loop reads the field's new text and the button's click, never the keys:
// no WM_KEYDOWN, WM_CHAR or WM_KEYUP for them, so neither TranslateMessage nor an
// accelerator sees them. What the dialog hears in the end is what the keys would give.
struct qtownkeycase {
  std::string name;
  int focused;
  void (*press)(QWidget* control);
  bool clicks;       // the loop reads BM_CLICK for the control
  const char* text;  // the control's text once delivered, or nullptr to leave it
};
void PrintTo(const qtownkeycase& c, std::ostream* out) { *out << c.name; }

const qtownkeycase qtownkeycases[] = {
    {"typinginafield", 800, [](QWidget* w) { QTest::keyClicks(w, "34"); }, false, "34"},
    {"spaceonthepushbutton", IDOK, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }, true,
     nullptr},
    {"spaceonaradiobutton", 201, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }, true,
     nullptr},
};

class qtownkeys : public qtform, public ::testing::WithParamInterface<qtownkeycase> {};

TEST_P(qtownkeys, ReachTheLoopAsWhatTheyDidNotAsKeys) {
  const qtownkeycase& c = GetParam();
  focus(c.focused);
  c.press(control(c.focused));
  std::vector<UINT> read;
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    read.push_back(m.message);
    if (IsDialogMessageA(dialog, &m)) continue;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  for (UINT message : read) {
    EXPECT_NE(message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_NE(message, static_cast<UINT>(WM_CHAR));
    EXPECT_NE(message, static_cast<UINT>(WM_KEYUP));
  }
  EXPECT_EQ(std::count(read.begin(), read.end(), static_cast<UINT>(BM_CLICK)), c.clicks ? 1 : 0);
  const std::vector<deliveredmessage> commands = deliveredcommands();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back().id, c.focused) << "the dialog hears of the control";
  if (c.text != nullptr) {
    char text[20];
    GetDlgItemTextA(dialog, c.focused, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(form, qtownkeys, ::testing::ValuesIn(qtownkeycases),
                         [](const auto& info) { return info.param.name; });

// ---- What the layer refuses on delivery ---------------------------------------------------

TEST_F(qtform, TypingIntoAFieldDisabledMeanwhileLeavesTheRecordsText) {
  focus(800);
  QTest::keyClicks(control(800), "5");
  EnableWindow(GetDlgItem(dialog, 800), FALSE);
  delivered.clear();
  deliver();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(dynamic_cast<QLineEdit*>(control(800))->text(), QString()) << "the field shows the record";
}

// The program's EnableWindow showed the field's old text again meanwhile; the typing,
// delivered to the field enabled once more, is what both record and window end with.
TEST_F(qtform, TypingDeliveredAfterTheFieldWasDisabledAndEnabledAgainIsShown) {
  focus(800);
  QTest::keyClicks(control(800), "56");
  EnableWindow(GetDlgItem(dialog, 800), FALSE);
  EnableWindow(GetDlgItem(dialog, 800), TRUE);
  deliver();
  char text[20];
  GetDlgItemTextA(dialog, 800, text, sizeof text);
  EXPECT_STREQ(text, "56");
  EXPECT_EQ(dynamic_cast<QLineEdit*>(control(800))->text(), QStringLiteral("56"));
}

// Keys typed faster than the loop reads them: the field is ahead of the record until the
// last is delivered, and is not set back to an older text (which would move the cursor).
TEST_F(qtform, TypingFasterThanTheLoopKeepsTheCursorWhereTheOperatorPutIt) {
  focus(800);
  auto* edit = dynamic_cast<QLineEdit*>(control(800));
  QTest::keyClicks(edit, "12");
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClicks(edit, "0");
  deliver();
  EXPECT_EQ(edit->text(), QStringLiteral("012"));
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_EQ(deliveredcommands().size(), 3u) << "one change notification per key";
}

TEST_F(qtform, AFocusTheLayerRefusesLeavesTheWindowOnTheRecordsFocus) {
  QTest::mouseClick(control(800), Qt::LeftButton);
  ASSERT_EQ(focusedid(), 800) << "Qt moves its focus at once";
  EnableWindow(GetDlgItem(dialog, 800), FALSE);
  deliver();
  EXPECT_EQ(recordfocus(dialog), 200);
  EXPECT_EQ(focusedid(), 200);
}

// The window follows each of the layer's focus moves without reporting them back: three
// Tabs posted at once take the focus three stops on, and then the queue is empty.
TEST_F(qtform, TabsPostedTogetherEachMoveTheFocusOnce) {
  focus(200);
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  deliver();
  EXPECT_EQ(recordfocus(dialog), 203);
  EXPECT_EQ(focusedid(), 203);
  MSG left;
  EXPECT_FALSE(PeekMessageA(&left, nullptr, 0, 0, PM_NOREMOVE));
}

}  // namespace
