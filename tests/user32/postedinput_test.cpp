// The operator's input as a backend reports it: nothing happens until the program's loop
// reads it, DispatchMessageA delivers it to the control it names, and the key state follows
// the key messages as they are read.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/user32/memorydialog.h"

namespace {

class postedinput : public memorydialog {
 protected:
  // The loop WinMain runs, over what is queued; returns how many messages it read.
  int runloop() {
    int read = 0;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) && m.message != WM_QUIT) {
      ++read;
      if (IsWindow(dialog) && IsDialogMessageA(dialog, &m)) continue;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    return read;
  }
  std::string text(int id) {
    char buffer[32] = "";
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
  }
  // A key as a backend reports it to the focused control, Shift held around it or not.
  void presskey(WPARAM key, bool shift) {
    if (shift) postoperatorinput(dialog->focus, WM_KEYDOWN, VK_SHIFT, 1);
    postoperatorinput(dialog->focus, WM_KEYDOWN, key, 1);
    if (shift) postoperatorinput(dialog->focus, WM_KEYUP, VK_SHIFT, 1);
  }
};

// ---- Each kind of input, delivered by the loop ------------------------------------------

struct inputcase {
  const char* name;
  int disable;  // a control disabled before the input is posted, or 0
  std::function<bool(HWND dialog)> post;
  bool posted;       // what posting answers: whether a message went on the queue
  int command;       // the command the dialog is sent, or 0
  int notification;  // and its notification code
  int focusafter;
  int textid;  // a control whose text is checked, or 0
  std::string textafter;
};
std::ostream& operator<<(std::ostream& out, const inputcase& c) { return out << c.name; }

HWND item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

const inputcase inputcases[] = {
    // A click is delivered to the button, which checks itself and sends its command.
    {"clickradio", 0, [](HWND d) { return postoperatorinput(item(d, 204), BM_CLICK, 0, 0); }, true,
     204, BN_CLICKED, 204, 0, ""},
    {"clickpushbutton", 0,
     [](HWND d) { return postoperatorinput(item(d, idcalculate), BM_CLICK, 0, 0); }, true,
     idcalculate, BN_CLICKED, idcalculate, 0, ""},
    {"clickdisabledradio", 204,
     [](HWND d) { return postoperatorinput(item(d, 204), BM_CLICK, 0, 0); }, true, 0, 0, 200,
     0, ""},
    {"clickedit", 0, [](HWND d) { return postoperatorinput(item(d, 700), BM_CLICK, 0, 0); }, true, 0,
     0, 200, 0, ""},
    // Typing reaches the record and the dialog hears EN_CHANGE; a disabled edit refuses.
    {"typing", 0, [](HWND d) { return operatortyped(item(d, idgasketbore), "3.875"); }, true,
     idgasketbore, EN_CHANGE, idgasketbore, idgasketbore, "3.875"},
    {"typingintodisablededit", idgasketbore,
     [](HWND d) { return operatortyped(item(d, idgasketbore), "3.875"); }, true, 0, 0,
     200, idgasketbore, ""},
    {"typingintoaradio", 0, [](HWND d) { return operatortyped(item(d, 204), "x"); }, false, 0, 0,
     200, 204, ""},
    // The focus moves where the operator put it, unless the control cannot take it now.
    {"focus", 0, [](HWND d) { return operatorfocused(item(d, idrodlength)); }, true, 0, 0,
     idrodlength, 0, ""},
    {"focusondisabled", idrodlength, [](HWND d) { return operatorfocused(item(d, idrodlength)); },
     true, 0, 0, 200, 0, ""},
    // A menu item and the close box are posted to the dialog.
    {"menuitem", 0,
     [](HWND d) { return postoperatorinput(d, WM_COMMAND, MAKEWPARAM(idabout, 0), 0); }, true,
     idabout, 0, 200, 0, ""},
    {"closebox", 0, [](HWND d) { return postoperatorinput(d, WM_SYSCOMMAND, SC_CLOSE, 0); },
     true, IDCANCEL, BN_CLICKED, 200, 0, ""},
};

class inputkind : public postedinput, public testing::WithParamInterface<inputcase> {};

TEST_P(inputkind, WaitsForTheLoopAndIsDeliveredToItsWindow) {
  const inputcase& c = GetParam();
  if (c.disable) EnableWindow(control(c.disable), FALSE);
  const std::string before = c.textid ? text(c.textid) : "";
  delivered.clear();
  EXPECT_EQ(c.post(dialog), c.posted);
  EXPECT_TRUE(delivered.empty()) << "nothing happens before the loop reads it";
  EXPECT_EQ(focusid(), 200);
  runloop();
  std::vector<deliveredmessage> expected;
  HWND from = c.command == idabout || c.command == IDCANCEL ? nullptr : control(c.command);
  if (c.command) expected.push_back(commandfrom(c.command, c.notification, from));
  EXPECT_EQ(deliveredcommands(), expected);
  EXPECT_EQ(focusid(), c.focusafter);
  if (c.textid) {
    EXPECT_EQ(text(c.textid), c.command ? c.textafter : before);
  }
  if (c.command == 204) {
    EXPECT_EQ(IsDlgButtonChecked(dialog, 204), static_cast<UINT>(BST_CHECKED));
  }
}

INSTANTIATE_TEST_SUITE_P(inputs, inputkind, testing::ValuesIn(inputcases),
                         [](const testing::TestParamInfo<inputcase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(postedinput, TypedTextsArriveInTheOrderTyped) {
  operatortyped(control(idgasketbore), "3");
  operatortyped(control(idgasketbore), "3.");
  operatortyped(control(idgasketbore), "3.8");
  std::vector<std::string> seen;
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&m);
    seen.push_back(text(idgasketbore));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "3.", "3.8"}));
  EXPECT_EQ(deliveredcommands().size(), 3u);
}

TEST_F(postedinput, AMessageOfTypingDeliveredTwiceChangesNothingTheSecondTime) {
  operatortyped(control(idgasketbore), "3.875");
  MSG typed;
  ASSERT_TRUE(PeekMessageA(&typed, nullptr, 0, 0, PM_REMOVE));
  DispatchMessageA(&typed);
  SetDlgItemTextA(dialog, idgasketbore, "4");
  delivered.clear();
  DispatchMessageA(&typed);
  EXPECT_EQ(text(idgasketbore), "4");
  EXPECT_TRUE(delivered.empty());
}

TEST_F(postedinput, InputForADestroyedDialogIsDroppedWithIt) {
  HWND edit = control(idgasketbore);
  operatortyped(edit, "3.875");
  operatorfocused(edit);
  postoperatorinput(control(204), BM_CLICK, 0, 0);
  ASSERT_TRUE(DestroyWindow(dialog));
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(operatortyped(edit, "1"));
  EXPECT_FALSE(operatorfocused(edit));
  EXPECT_FALSE(postoperatorinput(edit, WM_KEYDOWN, VK_RETURN, 1));
  dialog = nullptr;
}

// ---- Keys and the key state -------------------------------------------------------------

struct tabcase {
  const char* name;
  int from;
  bool shift;
  int to;
};
std::ostream& operator<<(std::ostream& out, const tabcase& c) { return out << c.name; }

const tabcase tabcases[] = {
    {"tab", 200, false, 201},
    {"shifttab", 201, true, 200},
    {"shifttabwraps", 200, true, idcalculate},
    {"shifttabskipsdisabledfield", 204, true, 208},
    {"tabwraps", idcalculate, false, 200},
};

class tabkeys : public postedinput, public testing::WithParamInterface<tabcase> {};

// Shift is read from the key state the queue keeps, as Win32's dialog manager reads it.
TEST_P(tabkeys, ShiftHeldWhenTabIsReadWalksBackwards) {
  const tabcase& c = GetParam();
  operatorfocused(control(c.from));
  runloop();
  ASSERT_EQ(focusid(), c.from);
  presskey(VK_TAB, c.shift);
  runloop();
  EXPECT_EQ(focusid(), c.to);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "Shift is up again";
  EXPECT_TRUE(delivered.empty());
}

INSTANTIATE_TEST_SUITE_P(keys, tabkeys, testing::ValuesIn(tabcases),
                         [](const testing::TestParamInfo<tabcase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(postedinput, TheKeyStateChangesWhenTheKeyMessageIsRead) {
  postoperatorinput(dialog->focus, WM_KEYDOWN, VK_SHIFT, 1);
  postoperatorinput(dialog->focus, WM_KEYUP, VK_SHIFT, 1);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "posted, not yet read";
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "looked at, not read";
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYUP));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(-1), 0);
  EXPECT_GE(GetKeyState(100000), 0);
}

// As on Win32, posting key messages cannot fake a held key: only input moves the state.
TEST_F(postedinput, AShiftPostedByTheProgramLeavesTabGoingForwards) {
  PostMessageA(dialog->focus, WM_KEYDOWN, VK_SHIFT, 1);
  PostMessageA(dialog->focus, WM_KEYDOWN, VK_TAB, 1);
  runloop();
  EXPECT_EQ(focusid(), 201);
}

TEST_F(postedinput, ANewBackendForgetsTheKeysHeld) {
  postoperatorinput(dialog->focus, WM_KEYDOWN, VK_SHIFT, 1);
  runloop();
  ASSERT_LT(GetKeyState(VK_SHIFT), 0);
  DestroyWindow(dialog);
  useinmemorybackend();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  dialog = nullptr;
}

}  // namespace
