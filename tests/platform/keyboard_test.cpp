// The dialog manager's keyboard in memory: Enter and Escape as commands 1 and 2, Tab
// through the tab stops, arrow keys choosing radio buttons in their group, the close box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/platform/memorydialog.h"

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
    // Tab: the next enabled tab stop in template order, wrapping.
    {"tabdowncolumn", 200, 0, 0, VK_TAB, TRUE, 201, 0},
    {"tabskipsdisabledfield", 208, 0, 0, VK_TAB, TRUE, 204, 0},
    {"tabintoenabledfield", 208, idborefield, 0, VK_TAB, TRUE, idborefield, 0},
    {"tabpassesgroupbox", 207, 0, 0, VK_TAB, TRUE, 300, 0},
    {"tabpasseslabel", 603, 0, 0, VK_TAB, TRUE, idgasketbore, 0},
    {"tabskipsdisabledradio", 200, 0, 201, VK_TAB, TRUE, 202, 0},
    {"tabwraps", idcalculate, 0, 0, VK_TAB, TRUE, 200, 0},
    // Arrows: the next or previous enabled radio button of the group, chosen at once.
    {"downnext", 200, 0, 0, VK_DOWN, TRUE, 201, 201},
    {"rightskipsfield", 208, idborefield, 0, VK_RIGHT, TRUE, 204, 204},
    {"leftback", 204, 0, 0, VK_LEFT, TRUE, 208, 208},
    {"upwraps", 200, 0, 0, VK_UP, TRUE, 207, 207},
    {"downwraps", 207, 0, 0, VK_DOWN, TRUE, 200, 200},
    {"downwrapsstroke", 309, 0, 0, VK_DOWN, TRUE, 300, 300},
    {"downskipsdisabled", 201, 0, 202, VK_DOWN, TRUE, 203, 203},
    {"domepair", 402, 0, 0, VK_DOWN, TRUE, 400, 400},
    {"arrowinedit", idgasketbore, 0, 0, VK_DOWN, FALSE, idgasketbore, 0},
    // Enter is the default button from anywhere; Escape is command 2.
    {"enterinedit", idgasketthickness, 0, 0, VK_RETURN, TRUE, idgasketthickness, idcalculate},
    {"enteronradio", 505, 0, 0, VK_RETURN, TRUE, 505, idcalculate},
    {"enterdisabledbutton", 200, 0, idcalculate, VK_RETURN, TRUE, 200, 0},
    {"escape", idgasketbore, 0, 0, VK_ESCAPE, TRUE, idgasketbore, idexit},
    // Other keys are the control's own business.
    {"letter", idgasketbore, 0, 0, letterA, FALSE, idgasketbore, 0},
};

class dialogkey : public memorydialog, public testing::WithParamInterface<keycase> {
 protected:
  void focuson(int id) {
    HWND c = control(id);
    char classname[16] = "";
    GetClassNameA(c, classname, sizeof classname);
    if (std::string(classname) == "Edit")
      typeintocontrol(c, "");
    else
      clickcontrol(c);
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
  EXPECT_EQ(focusid(), 204) << "the focus passes on as Tab would take it";
  EXPECT_FALSE(typeintocontrol(control(idborefield), "5"));
  EXPECT_EQ(focusid(), 204);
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
