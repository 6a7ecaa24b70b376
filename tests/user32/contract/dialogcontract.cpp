// The dialog operations the program relies on, written once on the documented Win32 calls
// alone and run on every runner: the in-memory dialog and the Qt window of our own layer,
// and the real dialog manager of Windows (under Wine), which the layer copies. The form's
// initial state, radio groups, CheckRadioButton, field text, enabling, the focus, the
// dialog manager's keys, and a control of the program's own class.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "form/ids.h"
#include "form/presets.h"
#include "tests/user32/contract/contractdriver.h"

// Notifications a Win32 edit sends that the program has no use for, and the layer does
// not send: the contract leaves them out of what it compares.
#ifndef EN_SETFOCUS
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_UPDATE 0x0400
#endif

namespace {

struct command {
  int id;
  int notification;
  HWND control;
  friend bool operator==(const command& a, const command& b) {
    return a.id == b.id && a.notification == b.notification && a.control == b.control;
  }
  friend std::ostream& operator<<(std::ostream& out, const command& c) {
    return out << "{id " << c.id << ", code 0x" << std::hex << c.notification << std::dec << "}";
  }
};

// What the dialog procedure was sent: every message, and the commands among them.
std::vector<UINT> messages;
std::vector<command> commands;
LPARAM initparam = 0;

INT_PTR CALLBACK recordingprocedure(HWND, UINT message, WPARAM wparam, LPARAM lparam) {
  messages.push_back(message);
  if (message == WM_INITDIALOG) initparam = lparam;
  int notification = HIWORD(wparam);
  bool unused = notification == EN_SETFOCUS || notification == EN_KILLFOCUS ||
                notification == EN_UPDATE;
  if (message == WM_COMMAND && !unused)
    commands.push_back({LOWORD(wparam), notification, reinterpret_cast<HWND>(lparam)});
  return FALSE;
}

void forget() {
  messages.clear();
  commands.clear();
}

bool delivered(UINT message) {
  for (UINT m : messages)
    if (m == message) return true;
  return false;
}

// The program's own loop: every message waiting, through the dialog manager first.
void pump(HWND dialog) {
  runplatformevents();
  MSG message;
  for (int guard = 0; guard < 10000 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  runplatformevents();
}

std::string classof(HWND window) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

LONG buttontype(HWND window) { return GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK; }

bool isownedfield(int id) {
  for (const ownedfield& owned : ownedfields)
    if (owned.field == id) return true;
  return false;
}

class dialogcontract : public testing::Test {
 protected:
  void SetUp() override {
    installcontractbackend();
    dialog = CreateDialogParamA(contractinstance(), MAKEINTRESOURCEA(iddialog), nullptr,
                                recordingprocedure, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOWDEFAULT);
    pump(dialog);
    forget();
  }
  void TearDown() override {
    DestroyWindow(dialog);
    pump(nullptr);
  }

  HWND control(int id) { return GetDlgItem(dialog, id); }
  void click(int id) {
    SendMessageA(control(id), BM_CLICK, 0, 0);
    pump(dialog);
  }
  // The operator's typing: characters go to the window with the focus, as the keyboard's do.
  void typeatfocus(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
      HWND focus = GetFocus();
      if (focus != nullptr)
        PostMessageA(focus, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*c)), 1);
      pump(dialog);
    }
  }
  // A key pressed and let go in the window with the focus, through the dialog manager.
  void presskey(WPARAM key) {
    HWND focus = GetFocus();
    PostMessageA(focus != nullptr ? focus : dialog, WM_KEYDOWN, key, 1);
    pump(dialog);
    focus = GetFocus();
    PostMessageA(focus != nullptr ? focus : dialog, WM_KEYUP, key, static_cast<LPARAM>(3u << 30));
    pump(dialog);
  }
  std::string text(int id) {
    char buffer[64] = "";
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
  }
  bool checked(int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
  std::vector<HWND> children() {
    std::vector<HWND> found;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
      found.push_back(child);
    return found;
  }

  HWND dialog = nullptr;
};

// ---- Creation and the initial state --------------------------------------------------

TEST_F(dialogcontract, InitialisationReachesTheProcedureBeforeCreationReturns) {
  HWND second = CreateDialogParamA(contractinstance(), MAKEINTRESOURCEA(iddialog), nullptr,
                                   recordingprocedure, 1234);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(delivered(WM_INITDIALOG));
  EXPECT_EQ(initparam, 1234);
  EXPECT_TRUE(commands.empty());
  DestroyWindow(second);
  pump(nullptr);
}

TEST_F(dialogcontract, StartsWithNothingCheckedEveryEditEmptyAndOnlyTheOwnedFieldsDisabled) {
  std::vector<HWND> all = children();
  ASSERT_GT(all.size(), radiobuttoncount);
  for (HWND window : all) {
    const int id = GetDlgCtrlID(window);
    SCOPED_TRACE("control " + std::to_string(id) + " " + classof(window));
    EXPECT_EQ(GetParent(window), dialog);
    if (classof(window) == "Button" && buttontype(window) == BS_AUTORADIOBUTTON) {
      EXPECT_EQ(SendMessageA(window, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    }
    if (classof(window) == "Edit") {
      EXPECT_EQ(GetWindowTextLengthA(window), 0);
    }
    EXPECT_EQ(IsWindowEnabled(window) == FALSE, isownedfield(id));
  }
  for (const ownedfield& owned : ownedfields)
    EXPECT_FALSE(IsWindowEnabled(control(owned.field))) << owned.field;
  for (int id : radiobuttons()) EXPECT_TRUE(control(id) != nullptr && !checked(id)) << id;
}

// ---- Radio groups: a button's group is its hundred -----------------------------------

struct radiocase {
  int id;
};
std::ostream& operator<<(std::ostream& out, const radiocase& c) {
  return out << "radio " << c.id;
}

std::vector<radiocase> everyradio() {
  std::vector<radiocase> cases;
  for (int id : radiobuttons()) cases.push_back({id});
  return cases;
}

class radiogroupcontract : public dialogcontract, public testing::WithParamInterface<radiocase> {};

// Whichever button of its group was checked before, clicking this one leaves exactly it
// checked there, sends its command, focuses it, and leaves the other groups' choices alone.
TEST_P(radiogroupcontract, ClickingChecksOnlyThisButtonOfItsGroup) {
  const int chosen = GetParam().id;
  const int group = chosen / 100;
  std::vector<int> othergroups;  // one chosen button in every other group
  for (int id : radiobuttons())
    if (id / 100 != group && (othergroups.empty() || othergroups.back() / 100 != id / 100))
      othergroups.push_back(id);
  for (int id : othergroups) click(id);

  for (int before : radiobuttons()) {
    if (before / 100 != group || before == chosen) continue;
    SCOPED_TRACE("after " + std::to_string(before));
    click(before);
    ASSERT_TRUE(checked(before));
    forget();
    click(chosen);
    const std::vector<command> expected{{chosen, BN_CLICKED, control(chosen)}};
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(GetFocus(), control(chosen));
    for (int id : radiobuttons())
      if (id / 100 == group) {
        EXPECT_EQ(checked(id), id == chosen) << id;
      }
    for (int id : othergroups) EXPECT_TRUE(checked(id)) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(everybutton, radiogroupcontract, testing::ValuesIn(everyradio()),
                         [](const testing::TestParamInfo<radiocase>& info) {
                           return "radio" + std::to_string(info.param.id);
                         });

// ---- CheckRadioButton: the range given, no command -----------------------------------

struct checkcase {
  const char* name;
  int clickedfirst;
  int first, last, check;
  std::vector<int> checkedafter, uncheckedafter;
};
std::ostream& operator<<(std::ostream& out, const checkcase& c) {
  return out << "click " << c.clickedfirst << ", CheckRadioButton(" << c.first << ", " << c.last
             << ", " << c.check << ")";
}

const checkcase checkcases[] = {
    // What WinMain does at start-up, and the same over another choice.
    {"heightzero", 603, 600, 603, 600, {600}, {601, 603}},
    {"heightabove", 600, 600, 603, 603, {603}, {600, 601}},
    {"boreother", 204, 200, 208, 208, {208}, {200, 204, 207}},
    // The range decides, not the group: a checked button outside it stays checked.
    {"outsiderange", 205, 200, 203, 201, {201, 205}, {200, 202, 203}},
};

class checkradiocontract : public dialogcontract, public testing::WithParamInterface<checkcase> {};

TEST_P(checkradiocontract, ChecksOneUnchecksTheRestOfTheRangeAndSendsNoCommand) {
  const checkcase& c = GetParam();
  click(c.clickedfirst);
  forget();
  EXPECT_TRUE(CheckRadioButton(dialog, c.first, c.last, c.check));
  pump(dialog);
  EXPECT_TRUE(commands.empty());
  for (int id : c.checkedafter) EXPECT_TRUE(checked(id)) << id;
  for (int id : c.uncheckedafter) EXPECT_FALSE(checked(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(ranges, checkradiocontract, testing::ValuesIn(checkcases),
                         [](const testing::TestParamInfo<checkcase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Field text: the 19-character cut of the input step ------------------------------

struct textcase {
  const char* name;
  std::string written;
  int capacity;
  std::string read;  // what the buffer holds afterwards
  UINT count;
};
std::ostream& operator<<(std::ostream& out, const textcase& c) {
  return out << "\"" << c.written << "\" read with capacity " << c.capacity;
}

const textcase textcases[] = {
    // The input step's buffer of 20.
    {"empty", "", 20, "", 0},
    {"number", "3.875", 20, "3.875", 5},
    {"nineteen", "1234567890123456789", 20, "1234567890123456789", 19},
    {"twentycut", "12345678901234567890", 20, "1234567890123456789", 19},
    {"longcut", std::string(40, '7'), 20, std::string(19, '7'), 19},
    // Capacities at the edge: room for the terminator only, or for nothing.
    {"terminatoronly", "3.875", 1, "", 0},
    {"nocapacity", "3.875", 0, "untouched", 0},
};

class fieldtextcontract : public dialogcontract, public testing::WithParamInterface<textcase> {};

TEST_P(fieldtextcontract, CopiesAtMostCapacityLessOneAndReturnsTheCount) {
  const textcase& c = GetParam();
  ASSERT_TRUE(SetDlgItemTextA(dialog, idgasketbore, c.written.c_str()));
  pump(dialog);
  char buffer[64] = "untouched";
  EXPECT_EQ(GetDlgItemTextA(dialog, idgasketbore, buffer, c.capacity), c.count);
  EXPECT_EQ(std::string(buffer), c.read);
  EXPECT_EQ(GetWindowTextLengthA(control(idgasketbore)), static_cast<int>(c.written.size()));
}

INSTANTIATE_TEST_SUITE_P(cuts, fieldtextcontract, testing::ValuesIn(textcases),
                         [](const testing::TestParamInfo<textcase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(dialogcontract, AnUnknownIdReadsEmptyAndCannotBeWritten) {
  char buffer[20] = "stale";
  EXPECT_EQ(GetDlgItemTextA(dialog, 999, buffer, sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(SetDlgItemTextA(dialog, 999, "3.875"));
  EXPECT_EQ(GetDlgItem(dialog, 999), nullptr);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 999), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_TRUE(commands.empty());
}

// ---- Writing a field notifies the dialog at once; a label does not -------------------

struct writecase {
  const char* name;
  int id;
  bool notifies;
};
std::ostream& operator<<(std::ostream& out, const writecase& c) {
  return out << "write into " << c.id;
}

const writecase writecases[] = {
    {"enablededit", idgasketthickness, true},
    {"disablededit", idborefield, true},  // a disabled edit still tells of its change
    {"label", idlabel, false},
};

class writecontract : public dialogcontract, public testing::WithParamInterface<writecase> {};

TEST_P(writecontract, TheChangeNotificationArrivesBeforeTheCallReturns) {
  const writecase& c = GetParam();
  ASSERT_TRUE(SetDlgItemTextA(dialog, c.id, ".030"));
  // No pump: edits send EN_CHANGE from inside the call.
  std::vector<command> expected;
  if (c.notifies) expected.push_back({c.id, EN_CHANGE, control(c.id)});
  EXPECT_EQ(commands, expected);
  EXPECT_EQ(text(c.id), ".030");
  char buffer[8] = "";
  EXPECT_EQ(GetWindowTextA(control(c.id), buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, ".030");
}

INSTANTIATE_TEST_SUITE_P(fields, writecontract, testing::ValuesIn(writecases),
                         [](const testing::TestParamInfo<writecase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Enabling and disabling keep the text --------------------------------------------

class enablecontract : public dialogcontract, public testing::WithParamInterface<ownedfield> {};

TEST_P(enablecontract, EnablingAndDisablingKeepTheFieldsText) {
  const int field = GetParam().field;
  ASSERT_TRUE(SetDlgItemTextA(dialog, field, "12.5"));
  EXPECT_TRUE(EnableWindow(control(field), TRUE)) << "reports that it was disabled";
  pump(dialog);
  EXPECT_TRUE(IsWindowEnabled(control(field)));
  EXPECT_EQ(GetWindowLongA(control(field), GWL_STYLE) & WS_DISABLED, 0);
  EXPECT_EQ(text(field), "12.5");
  EXPECT_FALSE(EnableWindow(control(field), FALSE)) << "reports that it was enabled";
  pump(dialog);
  EXPECT_FALSE(IsWindowEnabled(control(field)));
  EXPECT_EQ(GetWindowLongA(control(field), GWL_STYLE) & WS_DISABLED, WS_DISABLED);
  EXPECT_EQ(text(field), "12.5");
}

INSTANTIATE_TEST_SUITE_P(ownedfields, enablecontract, testing::ValuesIn(ownedfields),
                         [](const testing::TestParamInfo<ownedfield>& info) {
                           return "field" + std::to_string(info.param.field);
                         });

// ---- What the operator can and cannot act on -----------------------------------------

enum class operatoraction { click, type };

struct actioncase {
  const char* name;
  int id;
  operatoraction action;
  bool disablefirst;
  bool accepted;
};
std::ostream& operator<<(std::ostream& out, const actioncase& c) {
  return out << (c.action == operatoraction::click ? "click " : "type into ") << c.id
             << (c.disablefirst ? " (disabled)" : "");
}

const actioncase actioncases[] = {
    // Buttons take clicks while enabled.
    {"radio", 200, operatoraction::click, false, true},
    {"disabledradio", 200, operatoraction::click, true, false},
    {"pushbutton", idcalculate, operatoraction::click, false, true},
    {"disabledpushbutton", idcalculate, operatoraction::click, true, false},
    // Edits and labels are not clicked.
    {"edit", idgasketbore, operatoraction::click, false, false},
    {"label", idlabel, operatoraction::click, false, false},
    // Only an enabled edit takes the focus, and with it the keys typed.
    {"enablededit", idgasketbore, operatoraction::type, false, true},
    {"ownedfieldatstart", idborefield, operatoraction::type, false, false},
    {"disablededit", idgasketbore, operatoraction::type, true, false},
    {"radiotyped", 200, operatoraction::type, false, false},
};

class actioncontract : public dialogcontract, public testing::WithParamInterface<actioncase> {};

TEST_P(actioncontract, RefusedActionsChangeNothingAndSendNothing) {
  const actioncase& c = GetParam();
#ifdef _WIN32
  // BM_CLICK is the program's message, and Win32 clicks a disabled button with it too (a
  // disabled push button sends its command; under Wine a disabled auto radio button's
  // click never returns). The operator's mouse never reaches a disabled window, and that
  // is what the layer's BM_CLICK stands for: its drivers click only enabled buttons.
  if (c.action == operatoraction::click && c.disablefirst)
    GTEST_SKIP() << "the operator's click on a disabled button is the layer's alone";
#endif
  // The keys that miss the control go to the push button, which takes no characters.
  SetFocus(control(idcalculate));
  if (c.disablefirst) EnableWindow(control(c.id), FALSE);
  pump(dialog);
  forget();
  const std::string textbefore = text(c.id);
  std::vector<command> expected;
  if (c.action == operatoraction::click) {
    click(c.id);
    if (c.accepted) expected.push_back({c.id, BN_CLICKED, control(c.id)});
  } else {
    // Only an enabled control takes the focus; SetFocus tells whether it moved it.
    const bool enabled = IsWindowEnabled(control(c.id)) != FALSE;
    HWND previous = SetFocus(control(c.id));
    EXPECT_EQ(GetFocus(), enabled ? control(c.id) : control(idcalculate));
    EXPECT_EQ(previous, enabled ? control(idcalculate) : nullptr);
    typeatfocus("4.1");
    if (c.accepted) expected.assign(3, {c.id, EN_CHANGE, control(c.id)});  // one a character
  }
  EXPECT_EQ(commands, expected);
  EXPECT_EQ(text(c.id), c.accepted && c.action == operatoraction::type ? "4.1" : textbefore);
  if (c.id == 200) {
    EXPECT_EQ(checked(200), c.accepted);
  }
}

INSTANTIATE_TEST_SUITE_P(actions, actioncontract, testing::ValuesIn(actioncases),
                         [](const testing::TestParamInfo<actioncase>& info) {
                           return std::string(info.param.name);
                         });

// ---- The dialog manager's keys -------------------------------------------------------

struct keycase {
  const char* name;
  int clickedfirst;  // 0: none
  int focusedfirst;  // the control the key is pressed in
  WPARAM key;
  int focusafter;
  std::vector<std::pair<int, int>> sent;  // the commands: id and notification
  std::vector<int> checkedafter;
};
std::ostream& operator<<(std::ostream& out, const keycase& c) {
  return out << "key " << c.key << " in " << c.focusedfirst;
}

const keycase keycases[] = {
    // Tab goes to the next tab stop, arrows along the group, each in template order.
    {"tabtonextfield", 0, idgasketbore, VK_TAB, idgasketthickness, {}, {}},
    {"tabpasseslabels", 0, idgasketthickness, VK_TAB, idintakeclose, {}, {}},
    {"tabwrapsintoachosengroup", idbore3563, idcalculate, VK_TAB, idbore3563, {}, {}},
    {"tabwrapsintoanopengroup", 0, idcalculate, VK_TAB, idbore3498, {}, {}},
    {"tabpassesadisabledfield", idboreother, idboreother, VK_TAB, idstroke3125, {}, {}},
    // Into a group, the arrows check the button they reach, with its command.
    {"downchecksnext", 200, 200, VK_DOWN, 201, {{201, BN_CLICKED}}, {201}},
    {"upchecksprevious", 201, 201, VK_UP, 200, {{200, BN_CLICKED}}, {200}},
    {"downpassesadisabledfield", idboreother, idboreother, VK_DOWN, idbore3875,
     {{idbore3875, BN_CLICKED}}, {idbore3875}},
    // The group runs on to the next group start, over the next group box: Win32 gives
    // the arrow's focus to the box, which takes it, and checks nothing.
    {"upwrapstothegroupbox", idbore3498, idbore3498, VK_UP, idgroupbox, {}, {idbore3498}},
    // Space clicks the button it is let go on.
    {"spaceclicks", 0, idcalculate, VK_SPACE, idcalculate, {{idcalculate, BN_CLICKED}}, {}},
    // Enter is the default button's command, Escape the dialog's IDCANCEL, from a field.
    {"enter", 0, idgasketbore, VK_RETURN, idgasketbore, {{idcalculate, BN_CLICKED}}, {}},
    {"escape", 0, idgasketbore, VK_ESCAPE, idgasketbore, {{IDCANCEL, BN_CLICKED}}, {}},
};

class keycontract : public dialogcontract, public testing::WithParamInterface<keycase> {};

TEST_P(keycontract, MovesTheFocusAndSendsTheCommandsOfTheKey) {
  const keycase& c = GetParam();
  if (c.clickedfirst != 0) click(c.clickedfirst);
  SetFocus(control(c.focusedfirst));
  pump(dialog);
  ASSERT_EQ(GetFocus(), control(c.focusedfirst));
  forget();
  presskey(c.key);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.focusafter);
  std::vector<std::pair<int, int>> got;  // the commands' ids and notifications
  for (const command& m : commands) got.emplace_back(m.id, m.notification);
  EXPECT_EQ(got, c.sent);
  for (int id : c.checkedafter) EXPECT_TRUE(checked(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(keys, keycontract, testing::ValuesIn(keycases),
                         [](const testing::TestParamInfo<keycase>& info) {
                           return std::string(info.param.name);
                         });

// A radio button is a tab stop only while checked, once its check has been set: a group
// whose checks were all cleared is passed by, one never set is walked button by button.
TEST_F(dialogcontract, TabPassesAGroupWhoseChecksWereCleared) {
  CheckRadioButton(dialog, idbore3498, idboreother, 0);
  SetFocus(control(idcalculate));
  pump(dialog);
  presskey(VK_TAB);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), idstroke3125);
  presskey(VK_TAB);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), idstroke3600);
  CheckRadioButton(dialog, idbore3498, idboreother, idbore3875);
  SetFocus(control(idcalculate));
  pump(dialog);
  presskey(VK_TAB);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), idbore3875);
}

// A control disabled while it has the focus loses it.
TEST_F(dialogcontract, DisablingTheFocusedFieldTakesTheFocusAway) {
  click(idboreother);
  EnableWindow(control(idborefield), TRUE);
  SetFocus(control(idborefield));
  pump(dialog);
  ASSERT_EQ(GetFocus(), control(idborefield));
  EnableWindow(control(idborefield), FALSE);
  pump(dialog);
  EXPECT_NE(GetFocus(), control(idborefield));
  EXPECT_EQ(GetFocus(), nullptr);
}

// WM_NEXTDLGCTL names the control, or asks for the next tab stop; an edit it moves into has
// its whole text selected.
TEST_F(dialogcontract, NextDialogControlMovesTheFocusAndSelectsTheField) {
  ASSERT_TRUE(SetDlgItemTextA(dialog, idrodlength, "6.926"));
  SetFocus(control(idcalculate));
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control(idrodlength)), TRUE);
  pump(dialog);
  ASSERT_EQ(GetFocus(), control(idrodlength));
  LRESULT selection = SendMessageA(control(idrodlength), EM_GETSEL, 0, 0);
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), 5);
  SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
  pump(dialog);
  EXPECT_EQ(GetFocus(), control(idcalculate));
  EXPECT_EQ(GetNextDlgTabItem(dialog, control(idrodlength), FALSE), control(idcalculate));
  EXPECT_EQ(GetNextDlgTabItem(dialog, control(idcalculate), TRUE), control(idrodlength));
  EXPECT_EQ(GetNextDlgGroupItem(dialog, control(idbore3813), FALSE), control(idboreother));
}

// Tab into an edit selects its whole text, so what is typed next replaces it.
TEST_F(dialogcontract, TabIntoAFieldSelectsItsWholeText) {
  ASSERT_TRUE(SetDlgItemTextA(dialog, idgasketthickness, ".040"));
  SetFocus(control(idgasketbore));
  pump(dialog);
  presskey(VK_TAB);
  ASSERT_EQ(GetFocus(), control(idgasketthickness));
  DWORD start = 0, end = 0;
  SendMessageA(control(idgasketthickness), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u);
  typeatfocus("5");
  EXPECT_EQ(text(idgasketthickness), "5");
}

// ---- An edit's limit and selection ---------------------------------------------------

TEST_F(dialogcontract, TypingStopsAtTheLimitAndReplacesTheSelection) {
  HWND edit = control(idgasketbore);
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 4);
  SetFocus(edit);
  typeatfocus("3.8755");
  EXPECT_EQ(text(idgasketbore), "3.87");
  SendMessageA(edit, EM_SETSEL, 1, 3);
  typeatfocus("9");
  EXPECT_EQ(text(idgasketbore), "397");
  LRESULT selection = SendMessageA(edit, EM_GETSEL, 0, 0);
  EXPECT_EQ(LOWORD(selection), 2);
  EXPECT_EQ(HIWORD(selection), 2);
  // The program's own writing is not held to the limit.
  ASSERT_TRUE(SetDlgItemTextA(dialog, idgasketbore, "3.87500"));
  EXPECT_EQ(text(idgasketbore), "3.87500");
}

// ---- The clipboard and a paste ------------------------------------------------------

void putonclipboard(HWND owner, const std::string& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  ASSERT_NE(block, nullptr);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  EXPECT_NE(SetClipboardData(CF_TEXT, block), nullptr);
  CloseClipboard();
}

struct pastecase {
  const char* name;
  std::string before, clipboard;
  int selectfrom, selectto;
  std::string after;
};
std::ostream& operator<<(std::ostream& out, const pastecase& c) {
  return out << "paste \"" << c.clipboard << "\" over \"" << c.before << "\"";
}

const pastecase pastecases[] = {
    {"intoempty", "", "3.875", 0, 0, "3.875"},
    {"overselection", "3.500", "87", 2, 4, "3.870"},
    {"atcaret", ".03", "0", 3, 3, ".030"},
    // A single-line edit keeps a tab as it is given.
    {"withtab", "", "a\tb", 0, 0, "a\tb"},
};

class pastecontract : public dialogcontract, public testing::WithParamInterface<pastecase> {};

TEST_P(pastecontract, ReplacesTheSelectionWithTheClipboardsText) {
  const pastecase& c = GetParam();
  if (thisrunner() == contractrunner::qt && c.clipboard.find('\t') != std::string::npos)
    GTEST_SKIP() << "the Qt window's field finds no room for a tab and keeps what comes before";
  HWND edit = control(idgasketbore);
  ASSERT_TRUE(SetDlgItemTextA(dialog, idgasketbore, c.before.c_str()));
  putonclipboard(dialog, c.clipboard);
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(c.selectfrom), c.selectto);
  pump(dialog);
  forget();
  SendMessageA(edit, WM_PASTE, 0, 0);
  pump(dialog);
  EXPECT_EQ(text(idgasketbore), c.after);
  const std::vector<command> changed{{idgasketbore, EN_CHANGE, edit}};
  EXPECT_EQ(commands, changed);
  ASSERT_TRUE(OpenClipboard(dialog));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "a paste leaves the clipboard as it was";
  CloseClipboard();
}

INSTANTIATE_TEST_SUITE_P(pastes, pastecontract, testing::ValuesIn(pastecases),
                         [](const testing::TestParamInfo<pastecase>& info) {
                           return std::string(info.param.name);
                         });

// ---- A modal dialog over the form --------------------------------------------------

HWND modalowner = nullptr;
bool ownerenabledinmodal = true;

// Closes itself from its own loop, with the command its Close button sends.
INT_PTR CALLBACK closingprocedure(HWND modal, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) {
    PostMessageA(modal, WM_COMMAND, MAKEWPARAM(idclose, BN_CLICKED), 0);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wparam) == idclose) {
    ownerenabledinmodal = IsWindowEnabled(modalowner) != FALSE;
    EndDialog(modal, 42);
    return TRUE;
  }
  return FALSE;
}

// The owner is disabled while the modal dialog's own loop runs; EndDialog gives its value,
// and the owner is enabled again, the focus back where it was in it.
TEST_F(dialogcontract, AModalDialogDisablesItsOwnerUntilItEnds) {
  SetFocus(control(idgasketthickness));
  pump(dialog);
  modalowner = dialog;
  EXPECT_EQ(DialogBoxParamA(contractinstance(), MAKEINTRESOURCEA(idintaketool), dialog,
                            closingprocedure, 0),
            42);
  EXPECT_FALSE(ownerenabledinmodal);
  EXPECT_TRUE(IsWindowEnabled(dialog));
  pump(dialog);
  EXPECT_EQ(GetFocus(), control(idgasketthickness));
}

// ---- A control of a registered class -------------------------------------------------

// What the class's procedure was sent.
std::vector<UINT> classmessages;

LRESULT CALLBACK countingprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  classmessages.push_back(message);
  if (message != WM_PAINT) return DefWindowProcA(window, message, wparam, lparam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &paint.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(window, &paint);
  return 0;
}

int sent(UINT message) {
  int count = 0;
  for (UINT m : classmessages) count += m == message;
  return count;
}

// The chart's dialog, its control of a class registered here. Every runner places it from
// the template in its own dialog units, paints it once shown, and moves it as the program
// says, telling it its new size.
class customcontract : public testing::Test {
 protected:
  void SetUp() override {
    installcontractbackend();
    WNDCLASSA c{};
    // Repainted whole at any new size; without these styles Win32 repaints only what a
    // move uncovers, where the layer repaints the whole control (the chart invalidates
    // itself on WM_SIZE, so it shows the same on both).
    c.style = CS_HREDRAW | CS_VREDRAW;
    c.lpfnWndProc = countingprocedure;
    c.hInstance = contractinstance();
    c.lpszClassName = chartclass;
    ASSERT_NE(RegisterClassA(&c), 0);
    classmessages.clear();
    dialog = CreateDialogParamA(contractinstance(), MAKEINTRESOURCEA(idcharttool), nullptr,
                                recordingprocedure, 0);
    ASSERT_NE(dialog, nullptr);
    chart = GetDlgItem(dialog, idchart);
  }
  void TearDown() override {
    DestroyWindow(dialog);
    pump(nullptr);
    EXPECT_TRUE(UnregisterClassA(chartclass, contractinstance()));
  }
  HWND dialog = nullptr;
  HWND chart = nullptr;
};

TEST_F(customcontract, IsPlacedByTheDialogUnitsPaintedOnceShownAndMoved) {
  ASSERT_NE(chart, nullptr);
  RECT units{7, 7, 7 + 306, 7 + 176};
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  RECT placed;
  GetWindowRect(chart, &placed);
  EXPECT_EQ(placed.right - placed.left, units.right - units.left);
  EXPECT_EQ(placed.bottom - placed.top, units.bottom - units.top);
  EXPECT_GT(units.right - units.left, 306) << "a dialog unit is more than a pixel";

  ShowWindow(dialog, SW_SHOWNORMAL);
  pump(dialog);
  UpdateWindow(chart);  // the paint due, now, however the runner paints
  EXPECT_EQ(sent(WM_PAINT), 1);
  UpdateWindow(chart);
  EXPECT_EQ(sent(WM_PAINT), 1) << "nothing due any more";

  classmessages.clear();
  MoveWindow(chart, 3, 4, 250, 120, TRUE);
  pump(dialog);
  EXPECT_EQ(sent(WM_SIZE), 1);
  RECT client;
  GetClientRect(chart, &client);
  EXPECT_EQ(client.right, 250);
  EXPECT_EQ(client.bottom, 120);
  UpdateWindow(chart);
  EXPECT_EQ(sent(WM_PAINT), 1) << "moved with a repaint";
}

TEST_F(customcontract, AClassIsRegisteredOnce) {
  WNDCLASSA again{};
  again.lpfnWndProc = countingprocedure;
  again.hInstance = contractinstance();
  again.lpszClassName = chartclass;
  EXPECT_EQ(RegisterClassA(&again), 0);
}

}  // namespace
