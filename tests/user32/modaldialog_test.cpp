// Modal dialogs on the in-memory backend: DialogBoxParamA's own loop takes the operator's
// keys for the modal dialog, EndDialog ends it with its result, the owner is disabled
// meanwhile and has its focus back after; the loop's ends by the quit message and by the
// owner's destruction; and GetWindowTextA.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/user32/memorydialog.h"

namespace {

// What the modal dialog's procedure was sent, and the owner's state as it was then.
struct modalcommand {
  int id;
  bool ownerenabled;
};
std::vector<modalcommand> modalcommands;
HWND theowner;
bool ownerenabledatinit;
INT_PTR endatinit = -1;  // EndDialog's value in WM_INITDIALOG, or -1 for none

// A push button ends the dialog with its id, as the Tools dialogs' Close and Use do.
INT_PTR CALLBACK modalprocedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    theowner = reinterpret_cast<HWND>(lparam);
    ownerenabledatinit = IsWindowEnabled(theowner) != FALSE;
    if (endatinit >= 0) EndDialog(dialog, endatinit);
    return TRUE;  // the first tab stop takes the focus
  }
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    modalcommands.push_back({LOWORD(wparam), IsWindowEnabled(theowner) != FALSE});
    char name[16];
    HWND control = GetDlgItem(dialog, LOWORD(wparam));
    if (GetClassNameA(control, name, sizeof name) > 0 &&
        (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) != BS_AUTORADIOBUTTON)
      EndDialog(dialog, LOWORD(wparam));
  }
  return FALSE;
}

// The form as owner, and the intake template as the modal dialog. Steps run one at a time
// whenever the queue is empty, as the operator acts while the modal loop waits.
class modaldialog : public memorydialog {
 protected:
  memorybackendhooks hooks() override {
    memorybackendhooks h;
    h.created = [this](HWND created) {
      if (dialog != nullptr) modal = created;
    };
    h.idle = [this] {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    };
    return h;
  }
  void SetUp() override {
    memorydialog::SetUp();
    modalcommands.clear();
    endatinit = -1;
  }
  INT_PTR run(int templateid = 1200) {
    return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(templateid), dialog, modalprocedure,
                           reinterpret_cast<LPARAM>(dialog));
  }
  // A key as a backend reports it: to the control that has the focus.
  void key(WPARAM key) {
    steps.push_back([this, key] { postoperatorinput(modal->focus, WM_KEYDOWN, key, 1); });
  }

  HWND modal = nullptr;
  std::vector<std::function<void()>> steps;
  size_t next = 0;
};

// ---- The operator's keys in the modal loop ------------------------------------------------

struct keyscase {
  const char* name;
  std::vector<WPARAM> keys;
  INT_PTR result;  // the button that ended the dialog
};
std::ostream& operator<<(std::ostream& out, const keyscase& c) { return out << c.name; }

const keyscase keyscases[] = {
    // From the first field: Enter presses the default button, Escape is IDCANCEL.
    {"enterpressesthedefault", {VK_RETURN}, 1210},
    {"escapecancels", {VK_ESCAPE}, IDCANCEL},
    // Tab: the second field, the default button, then Close past the disabled Use.
    {"tabtothedefault", {VK_TAB, VK_TAB, VK_RETURN}, 1210},
    {"tabpastdisabledtoclose", {VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, IDCANCEL},
    {"tabwrapstothefirstfield", {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_ESCAPE}, IDCANCEL},
};

class modalkeys : public modaldialog, public testing::WithParamInterface<keyscase> {};

TEST_P(modalkeys, GoToTheModalDialogAndEndItWithTheirButton) {
  for (WPARAM k : GetParam().keys) key(k);
  EXPECT_EQ(run(), GetParam().result);
  ASSERT_EQ(modalcommands.size(), 1u);
  EXPECT_EQ(modalcommands[0].id, GetParam().result);
  EXPECT_FALSE(modalcommands[0].ownerenabled) << "the owner takes no input meanwhile";
  EXPECT_TRUE(deliveredcommands().empty()) << "the owner heard nothing of the keys";
  EXPECT_FALSE(IsWindow(modal));
  EXPECT_TRUE(IsWindowEnabled(dialog));
}

INSTANTIATE_TEST_SUITE_P(keys, modalkeys, testing::ValuesIn(keyscases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(modaldialog, TheCloseBoxEndsItAsIdCancel) {
  steps.push_back([this] { postoperatorinput(modal, WM_SYSCOMMAND, SC_CLOSE, 0); });
  EXPECT_EQ(run(), IDCANCEL);
}

TEST_F(modaldialog, ArrowsChooseWithinItsRadioGroup) {
  steps.push_back([this] { postoperatorinput(GetDlgItem(modal, 1310), BM_CLICK, 0, 0); });
  key(VK_DOWN);
  steps.push_back([this] {
    EXPECT_EQ(IsDlgButtonChecked(modal, 1311), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(modal, 1310), BST_UNCHECKED);
    EXPECT_EQ(modal->focus, GetDlgItem(modal, 1311));
  });
  key(VK_ESCAPE);
  EXPECT_EQ(run(1300), IDCANCEL);
}

// ---- The owner ----------------------------------------------------------------------------

TEST_F(modaldialog, TheOwnerIsDisabledFromTheStartAndHasItsFocusBack) {
  HWND field = GetDlgItem(dialog, idgasketthickness);
  ASSERT_TRUE(typeintocontrol(field, ".040"));  // the operator was typing there
  key(VK_TAB);  // the modal dialog's focus moves; the owner's stays
  key(VK_ESCAPE);
  run();
  EXPECT_FALSE(ownerenabledatinit) << "WM_INITDIALOG already finds the owner disabled";
  EXPECT_TRUE(IsWindowEnabled(dialog));
  EXPECT_EQ(dialog->focus, field);
}

TEST_F(modaldialog, AFocusControlDisabledMeanwhileIsNotGivenTheFocusBack) {
  HWND field = GetDlgItem(dialog, idgasketthickness);
  ASSERT_TRUE(typeintocontrol(field, ".040"));
  steps.push_back([field] { EnableWindow(field, FALSE); });
  key(VK_ESCAPE);
  run();
  EXPECT_NE(dialog->focus, field);
  EXPECT_TRUE(dialog->focus == nullptr || dialog->focus->enabled);
}

TEST_F(modaldialog, AnOwnerDisabledBeforeStaysDisabled) {
  EnableWindow(dialog, FALSE);
  key(VK_ESCAPE);
  run();
  EXPECT_FALSE(IsWindowEnabled(dialog));
}

// ---- Its ends -------------------------------------------------------------------------

TEST_F(modaldialog, EndDialogWhileStartingReturnsAtOnce) {
  endatinit = 7;
  EXPECT_EQ(run(), 7);
  EXPECT_EQ(next, 0u) << "no input was waited for";
  EXPECT_FALSE(IsWindow(modal));
  EXPECT_TRUE(IsWindowEnabled(dialog));
}

TEST_F(modaldialog, AnUnknownTemplateGivesMinusOneAndLeavesTheOwnerEnabled) {
  EXPECT_EQ(run(999), -1);
  EXPECT_EQ(modal, nullptr);
  EXPECT_TRUE(IsWindowEnabled(dialog));
}

// The quit message ends the modal loop and is posted again for the program's own loop.
TEST_F(modaldialog, TheQuitMessageEndsItAndReachesTheLoopBelow) {
  steps.push_back([] { PostQuitMessage(3); });
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(IsWindow(modal));
  EXPECT_TRUE(IsWindowEnabled(dialog));
  MSG m;
  EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.wParam, 3u);
}

// The end of the operator's input (the backend will wait no more) ends it the same way.
TEST_F(modaldialog, TheEndOfInputEndsIt) {
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(IsWindow(modal));
}

// Win32 destroys owned windows with their owner: the modal dialog goes, and its loop ends.
TEST_F(modaldialog, TheOwnersDestructionTakesItAlong) {
  HWND owner = dialog;
  steps.push_back([owner] { DestroyWindow(owner); });
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(IsWindow(modal));
  EXPECT_FALSE(IsWindow(owner));
  dialog = nullptr;
}

TEST_F(modaldialog, EndDialogRefusesWhatIsNoLiveDialog) {
  EXPECT_FALSE(EndDialog(nullptr, 1));
  EXPECT_FALSE(EndDialog(GetDlgItem(dialog, idcalculate), 1));
}

// ---- GetWindowTextA -----------------------------------------------------------------------

TEST_F(modaldialog, GetWindowTextGivesTheCaptionCutToTheBuffer) {
  char text[8] = "xxxxxxx";
  EXPECT_EQ(GetWindowTextA(dialog, text, sizeof text), 7);
  EXPECT_STREQ(text, "Engine ");
  EXPECT_EQ(GetWindowTextA(GetDlgItem(dialog, idcalculate), text, 4), 3);
  EXPECT_STREQ(text, "CAL");
  EXPECT_EQ(GetWindowTextA(nullptr, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(GetWindowTextA(dialog, text, 0), 0);
}

}  // namespace
