// The dialog manager's keyboard in memory: Enter and Escape as commands 1 and 2, Tab
// through the tab stops, arrow keys through the controls of a group (choosing the radio
// buttons they move onto), the close box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/user32/memorydialog.h"

namespace {

MSG keydown(HWND window, WPARAM key) {
  MSG m{};
  m.hwnd = window;
  m.message = WM_KEYDOWN;
  m.wParam = key;
  return m;
}

constexpr WPARAM letterA = 0x41;

struct keycase {
  const char* name;
  int focus;    // the control focused first (by clicking or typing into it)
  int enable;   // a control enabled first, or 0
  int disable;  // a control disabled first, or 0
  WPARAM key;
  BOOL taken;
  int focusafter;
  int command;  // the command the key sends, or 0 for none
};
std::ostream& operator<<(std::ostream& out, const keycase& c) {
  return out << "key 0x" << std::hex << c.key << std::dec << " with focus on " << c.focus;
}

const keycase keycases[] = {
    // Tab: the next enabled tab stop in template order, wrapping. A group with a chosen
    // radio button is entered at that button only: the others are passed by.
    {"tabpassestherestofachosengroup", 200, 0, 0, VK_TAB, TRUE, 300, 0},
    {"tabpassesdisabledfieldandunchosen", 208, 0, 0, VK_TAB, TRUE, 300, 0},
    {"tabintoenabledfield", 208, idborefield, 0, VK_TAB, TRUE, idborefield, 0},
    {"tabpassesgroupbox", 207, 0, 0, VK_TAB, TRUE, 300, 0},
    {"tabpasseslabel", 603, 0, 0, VK_TAB, TRUE, idgasketbore, 0},
    {"tabskipsdisabledradio", idcalculate, 0, 200, VK_TAB, TRUE, 201, 0},
    {"tabwrapsintoagroupwithoutchoice", idcalculate, 0, 0, VK_TAB, TRUE, 200, 0},
    // Arrows: the next or previous enabled control of the group, of any kind; an unchecked
    // auto radio button moved onto is chosen at once.
    {"downnext", 200, 0, 0, VK_DOWN, TRUE, 201, 201},
    {"rightintoenabledfield", 208, idborefield, 0, VK_RIGHT, TRUE, idborefield, 0},
    {"rightpassesdisabledfield", 208, 0, 0, VK_RIGHT, TRUE, 204, 204},
    {"leftback", 204, 0, 0, VK_LEFT, TRUE, 208, 208},
    {"downskipsdisabled", 201, 0, 202, VK_DOWN, TRUE, 203, 203},
    // The group box after a group belongs to it; the one before the first group belongs to
    // the last, round the end of the dialog.
    {"upwrapstothegroupbox", 200, 0, 0, VK_UP, TRUE, idgroupbox, 0},
    {"downontothegroupbox", 207, 0, 0, VK_DOWN, TRUE, idgroupbox, 0},
    {"downontothegroupboxstroke", 309, 0, 0, VK_DOWN, TRUE, idgroupbox, 0},
    {"downpastdisabledfieldontothegroupbox", 402, 0, 0, VK_DOWN, TRUE, idgroupbox, 0},
    {"downfromthelastcontrolroundtheend", idcalculate, 0, 0, VK_DOWN, TRUE, idgroupbox, 0},
    {"downfromthefirstgroupboxtoitsgroupstart", idgroupbox, 0, 0, VK_DOWN, TRUE, idlabel, 0},
    {"uptothelabel", idcalculate, 0, 0, VK_UP, TRUE, idlabel, 0},
    {"arrowinedit", idgasketbore, 0, 0, VK_DOWN, FALSE, idgasketbore, 0},
    // Enter is the default button from anywhere; Escape is command 2.
    {"enterinedit", idgasketthickness, 0, 0, VK_RETURN, TRUE, idgasketthickness, idcalculate},
    {"enteronradio", 505, 0, 0, VK_RETURN, TRUE, 505, idcalculate},
    {"enteronagroupbox", idgroupbox, 0, 0, VK_RETURN, TRUE, idgroupbox, idcalculate},
    {"enterdisabledbutton", 200, 0, idcalculate, VK_RETURN, TRUE, 200, 0},
    {"escape", idgasketbore, 0, 0, VK_ESCAPE, TRUE, idgasketbore, idexit},
    // Other keys are the control's own business.
    {"letter", idgasketbore, 0, 0, letterA, FALSE, idgasketbore, 0},
    {"space", 204, 0, 0, VK_SPACE, FALSE, 204, 0},
};

class dialogkey : public memorydialog, public testing::WithParamInterface<keycase> {
 protected:
  // An edit is typed into, a button clicked (a radio button is chosen so); a label or
  // group box is given the focus as the arrow keys give it.
  void focuson(int id) {
    HWND c = control(id);
    char classname[16] = "";
    GetClassNameA(c, classname, sizeof classname);
    LONG type = GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK;
    if (std::string(classname) == "Edit")
      typeintocontrol(c, "");
    else if (std::string(classname) == "Button" && type != BS_GROUPBOX)
      clickcontrol(c);
    else
      SetFocus(c);
    ASSERT_EQ(focusid(), id);
  }
};

TEST_P(dialogkey, MovesTheFocusAndSendsTheCommand) {
  const keycase& c = GetParam();
  if (c.enable) EnableWindow(control(c.enable), TRUE);
  focuson(c.focus);
  if (c.disable) EnableWindow(control(c.disable), FALSE);
  delivered.clear();
  MSG m = keydown(control(c.focus), c.key);
  EXPECT_EQ(IsDialogMessageA(dialog, &m), c.taken);
  EXPECT_EQ(focusid(), c.focusafter);
  std::vector<deliveredmessage> expected;
  if (c.command) expected.push_back(commandfrom(c.command, BN_CLICKED, control(c.command)));
  EXPECT_EQ(deliveredcommands(), expected);
  bool arrow = c.key == VK_DOWN || c.key == VK_UP || c.key == VK_LEFT || c.key == VK_RIGHT;
  if (arrow && c.command) {
    EXPECT_EQ(IsDlgButtonChecked(dialog, c.command), static_cast<UINT>(BST_CHECKED));
  }
}

INSTANTIATE_TEST_SUITE_P(keys, dialogkey, testing::ValuesIn(keycases),
                         [](const testing::TestParamInfo<keycase>& info) {
                           return std::string(info.param.name);
                         });

using dialogkeyboard = memorydialog;

TEST_F(dialogkeyboard, ShowingFocusesTheFirstEnabledTabStop) {
  EXPECT_EQ(focusid(), 200);
  HWND second =
      CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, recordingprocedure, 0);
  EnableWindow(GetDlgItem(second, 200), FALSE);
  ShowWindow(second, SW_SHOWDEFAULT);
  ASSERT_NE(second->focus, nullptr);
  EXPECT_EQ(second->focus->id, 201);
  DestroyWindow(second);
}

TEST_F(dialogkeyboard, ADisabledControlGivesUpTheFocusAndCannotTakeIt) {
  clickcontrol(control(208));
  EnableWindow(control(idborefield), TRUE);
  typeintocontrol(control(idborefield), "4");
  ASSERT_EQ(focusid(), idborefield);
  EnableWindow(control(idborefield), FALSE);
  EXPECT_EQ(focusid(), 0) << "the dialog is left with no focus, as Win32 leaves it";
  EXPECT_FALSE(typeintocontrol(control(idborefield), "5"));
  EXPECT_EQ(focusid(), 0);
}

// The close box arrives as SC_CLOSE; the dialog turns it, and WM_CLOSE, into command 2
// after offering them to the procedure, which here declines.
TEST_F(dialogkeyboard, TheCloseBoxBecomesCommandTwo) {
  MSG close{};
  close.hwnd = dialog;
  close.message = WM_SYSCOMMAND;
  close.wParam = SC_CLOSE | 0x2;  // the low bits are the system's own
  EXPECT_TRUE(IsDialogMessageA(dialog, &close));
  EXPECT_EQ(delivered, (std::vector<deliveredmessage>{{WM_SYSCOMMAND, LOWORD(SC_CLOSE | 0x2), 0, 0},
                                                      {WM_CLOSE, 0, 0, 0},
                                                      commandfrom(idexit, BN_CLICKED, nullptr)}));
  delivered.clear();
  close.message = WM_CLOSE;
  close.wParam = 0;
  EXPECT_TRUE(IsDialogMessageA(dialog, &close));
  EXPECT_EQ(deliveredcommands(),
            std::vector<deliveredmessage>{commandfrom(idexit, BN_CLICKED, nullptr)});
}

TEST_F(dialogkeyboard, OnlyMessagesForTheDialogAndItsControlsAreTaken) {
  HWND other =
      CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, recordingprocedure, 0);
  ASSERT_NE(other, nullptr);
  delivered.clear();
  MSG forother = keydown(GetDlgItem(other, idgasketbore), VK_RETURN);
  EXPECT_FALSE(IsDialogMessageA(dialog, &forother));
  MSG nowindow = keydown(nullptr, VK_RETURN);
  EXPECT_FALSE(IsDialogMessageA(dialog, &nowindow));
  MSG closecontrol{};
  closecontrol.hwnd = control(idgasketbore);
  closecontrol.message = WM_CLOSE;
  EXPECT_FALSE(IsDialogMessageA(dialog, &closecontrol));
  MSG character{};
  character.hwnd = control(idgasketbore);
  character.message = WM_CHAR;
  character.wParam = '3';
  EXPECT_FALSE(IsDialogMessageA(dialog, &character));
  EXPECT_FALSE(IsDialogMessageA(dialog, nullptr));
  EXPECT_TRUE(delivered.empty());
  DestroyWindow(other);
}

}  // namespace

namespace {

// ---- TranslateMessage: the character a key types, by the key state ------------------

struct charcase {
  const char* name;
  UINT message;
  WPARAM key;
  bool shift, control;
  UINT posted;       // WM_CHAR or WM_SYSCHAR, or 0 for none
  WPARAM character;
};
std::ostream& operator<<(std::ostream& out, const charcase& c) { return out << c.name; }

const charcase charcases[] = {
    {"letter", WM_KEYDOWN, 'V', false, false, WM_CHAR, 'v'},
    {"shiftedletter", WM_KEYDOWN, 'V', true, false, WM_CHAR, 'V'},
    {"controlv", WM_KEYDOWN, 'V', false, true, WM_CHAR, 0x16},
    {"digit", WM_KEYDOWN, '4', false, false, WM_CHAR, '4'},
    {"space", WM_KEYDOWN, VK_SPACE, false, false, WM_CHAR, ' '},
    {"point", WM_KEYDOWN, 0xBE, false, false, WM_CHAR, '.'},
    {"enter", WM_KEYDOWN, VK_RETURN, false, false, WM_CHAR, '\r'},
    {"withalt", WM_SYSKEYDOWN, 'F', false, false, WM_SYSCHAR, 'f'},
    // Keys that type nothing, and keys going up.
    {"arrow", WM_KEYDOWN, VK_DOWN, false, false, 0, 0},
    {"f10", WM_SYSKEYDOWN, VK_F10, false, false, 0, 0},
    {"altalone", WM_SYSKEYDOWN, VK_MENU, false, false, 0, 0},
    {"controldigit", WM_KEYDOWN, '4', false, true, 0, 0},
    {"keyup", WM_KEYUP, 'V', false, false, 0, 0},
};

class translation : public memorydialog, public testing::WithParamInterface<charcase> {};

TEST_P(translation, PostsTheCharacterToTheSameWindowAheadOfTheQueue) {
  const charcase& c = GetParam();
  BYTE state[256] = {};
  if (c.shift) state[VK_SHIFT] = 0x80;
  if (c.control) state[VK_CONTROL] = 0x80;
  ASSERT_TRUE(SetKeyboardState(state));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(idabout, 0), 0);  // queued before
  MSG key{};
  key.hwnd = control(idgasketbore);
  key.message = c.message;
  key.wParam = c.key;
  key.lParam = 1;
  EXPECT_EQ(TranslateMessage(&key), c.posted != 0 ? TRUE : FALSE);
  MSG first{};
  ASSERT_TRUE(PeekMessageA(&first, nullptr, 0, 0, PM_REMOVE));
  if (c.posted == 0) {
    EXPECT_EQ(first.message, static_cast<UINT>(WM_COMMAND));
    return;
  }
  EXPECT_EQ(first.message, c.posted);
  EXPECT_EQ(first.hwnd, key.hwnd);
  EXPECT_EQ(first.wParam, c.character);
}

INSTANTIATE_TEST_SUITE_P(keys, translation, testing::ValuesIn(charcases),
                         [](const testing::TestParamInfo<charcase>& info) {
                           return std::string(info.param.name);
                         });

// The key state as a whole: what SetKeyboardState writes, GetKeyState reads; and input
// read from the queue moves it as the keyboard would.
TEST_F(dialogkeyboard, TheKeyStateFollowsTheKeysAsTheyAreRead) {
  BYTE state[256] = {};
  state[VK_SHIFT] = 0x81;
  ASSERT_TRUE(SetKeyboardState(state));
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, 1) << "toggled";
  postoperatorinput(control(200), WM_SYSKEYDOWN, VK_MENU, 1 << 29);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_LT(GetKeyState(VK_MENU), 0);
  postoperatorinput(control(200), WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001u));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_GE(GetKeyState(VK_MENU), 0);
  BYTE read[256] = {};
  ASSERT_TRUE(GetKeyboardState(read));
  EXPECT_EQ(read[VK_SHIFT], 0x81);
  EXPECT_EQ(read[VK_MENU], 0x01) << "up, and toggled once";
  EXPECT_FALSE(SetKeyboardState(nullptr));
}

}  // namespace
