// The dialog operations the program relies on, written once and run on every backend:
// the form's initial state, radio groups, CheckRadioButton, field text and enabling.
#include "tests/user32/dialogcontract.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "form/ids.h"
#include "form/presets.h"
#include "user32/backend.h"
#include "tests/user32/recorder.h"

namespace {

// Fixture giving each test a freshly created and shown form whose messages go to
// recordingprocedure, with the shared log delivered emptied once the form is up. Tests then act
// through the helpers or the dialog calls, pump where messages may still be queued, and compare
// deliveredcommands() with the exact list they expect. Parameterised suites derive from it and run
// one body over a table of cases. The log outlives a test, so a step whose messages don't count
// must be followed by a clear before the step under test.
class dialogcontract : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before the first window call, since it may switch which backend answers those
    // calls.
    installcontractbackend();
    delivered.clear();
    dialog =
        CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, recordingprocedure, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOWDEFAULT);
    pumpbackend();
    // Creation and showing send messages of their own; dropping them lets a test read the log from
    // its first action.
    delivered.clear();
  }
  void TearDown() override {
    DestroyWindow(dialog);
    pumpbackend();
  }

  HWND control(int id) { return GetDlgItem(dialog, id); }
  // Returns whether the control took the click. The pump runs before returning, so queued messages
  // are in the log by the time the caller looks.
  bool click(int id) {
    bool taken = clickcontrol(control(id));
    pumpbackend();
    return taken;
  }
  std::string text(int id) {
    // Starts empty, so a read that writes nothing gives an empty string; a text longer than 63
    // characters would come back cut.
    char buffer[64] = "";
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
  }
  bool checked(int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

  HWND dialog = nullptr;
};

bool isownedfield(int id) {
  for (const ownedfield& owned : ownedfields)
    if (owned.field == id) return true;
  return false;
}

// Names longer than 15 characters are cut; the callers compare with "Button" and "Edit", which
// fit, and the comparison is case-sensitive.
std::string classof(HWND window) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// ---- Creation and the initial state --------------------------------------------------

TEST_F(dialogcontract, InitialisationReachesTheProcedureBeforeCreationReturns) {
  // A second form beside the fixture's. SetUp left the log empty, so its front entry comes from
  // this creation, and no pump runs before the checks.
  HWND second =
      CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, recordingprocedure, 1234);
  ASSERT_NE(second, nullptr);
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(delivered.empty());
  EXPECT_EQ(delivered.front().message, static_cast<UINT>(WM_INITDIALOG));
  EXPECT_EQ(delivered.front().lparam, 1234);
  // TearDown destroys only the fixture's own dialog.
  DestroyWindow(second);
  pumpbackend();
}

TEST_F(dialogcontract, StartsWithNothingCheckedEveryEditEmptyAndOnlyTheOwnedFieldsDisabled) {
  for (HWND window : dialog->children) {
    SCOPED_TRACE("control " + std::to_string(window->id) + " " + classof(window));
    // The low style bits mean different things per class: an edit with ES_CENTER (1) and
    // ES_UPPERCASE (8) also gives 9, the value of BS_AUTORADIOBUTTON. Hence the class test as
    // well.
    bool radio = (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                 classof(window) == "Button";
    if (radio) {
      EXPECT_FALSE(checked(window->id));
    }
    if (classof(window) == "Edit") {
      EXPECT_EQ(text(window->id), "");
    }
    // Compares two truths, so it fails both for an owned field that is enabled and for any other
    // control that is disabled.
    EXPECT_EQ(IsWindowEnabled(window) == FALSE, isownedfield(window->id));
  }
  for (const ownedfield& owned : ownedfields)
    EXPECT_FALSE(IsWindowEnabled(control(owned.field))) << owned.field;
  // Goes by the id list instead of the style. The null test matters: a button absent from the form
  // would otherwise pass as unchecked.
  for (int id : radiobuttons()) EXPECT_TRUE(control(id) != nullptr && !checked(id)) << id;
}

// ---- Radio groups: a button's group is its hundred -----------------------------------

struct radiocase {
  int id;
};
// Lets the test framework print a readable parameter when a case fails.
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
// checked there, sends its command, and leaves the other groups' choices alone.
TEST_P(radiogroupcontract, ClickingChecksOnlyThisButtonOfItsGroup) {
  const int chosen = GetParam().id;
  // Integer division: 204 / 100 is 2, so 200 to 299 form one group.
  const int group = chosen / 100;
  std::vector<int> othergroups;  // one chosen button in every other group
  // Takes the first id met of each other group. With 600 chosen, 200 is taken and 201 skipped
  // because back() / 100 is already 2. Comparing only with the last pick relies on radiobuttons()
  // listing a group's ids together.
  for (int id : radiobuttons())
    if (id / 100 != group && (othergroups.empty() || othergroups.back() / 100 != id / 100))
      othergroups.push_back(id);
  for (int id : othergroups) ASSERT_TRUE(click(id));

  // Tries each other button of the group as the earlier choice; the state carries over between
  // rounds, which is harmless because each round begins with its own click.
  for (int before : radiobuttons()) {
    if (before / 100 != group || before == chosen) continue;
    SCOPED_TRACE("after " + std::to_string(before));
    ASSERT_TRUE(click(before));
    // Drops the command sent by the click on the earlier button, so the list below must hold
    // exactly one entry.
    delivered.clear();
    ASSERT_TRUE(click(chosen));
    EXPECT_EQ(deliveredcommands(),
              std::vector<deliveredmessage>{commandfrom(chosen, BN_CLICKED, control(chosen))});
    for (int id : radiobuttons())
      if (id / 100 == group) {
        EXPECT_EQ(checked(id), id == chosen) << id;
      }
    for (int id : othergroups) EXPECT_TRUE(checked(id)) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(everybutton, radiogroupcontract, testing::ValuesIn(everyradio()),
                         [](const testing::TestParamInfo<radiocase>& info) {
                           // The id makes the name unique, as the framework requires: 204 becomes
                           // radio204.
                           return "radio" + std::to_string(info.param.id);
                         });

// ---- CheckRadioButton: the range given, no command -----------------------------------

struct checkcase {
  const char* name;
  // Checked by a real click, so the call under test starts from a known choice.
  int clickedfirst;
  // The range is inclusive at both ends.
  int first, last, check;
  // Samples, not the full range: boreother looks at 200, 204 and 207 out of 200 to 208.
  std::vector<int> checkedafter, uncheckedafter;
};
std::ostream& operator<<(std::ostream& out, const checkcase& c) {
  return out << "click " << c.clickedfirst << ", CheckRadioButton(" << c.first << ", " << c.last
             << ", " << c.check << ")";
}

// In outsiderange, 205 is clicked and then 201 checked within 200 to 203. Both end up checked, two
// in one group, which clicking alone would not produce.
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
  ASSERT_TRUE(click(c.clickedfirst));
  delivered.clear();
  EXPECT_TRUE(CheckRadioButton(dialog, c.first, c.last, c.check));
  // Pumped before looking, so a command that was queued instead of sent directly would be caught
  // too.
  pumpbackend();
  EXPECT_TRUE(deliveredcommands().empty());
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
  // Signed, as in the call itself, so that negative sizes can be tried.
  int capacity;
  std::string read;  // what the buffer holds afterwards
  // Characters copied, without the terminator.
  UINT count;
};
std::ostream& operator<<(std::ostream& out, const textcase& c) {
  return out << "\"" << c.written << "\" read with capacity " << c.capacity;
}

// In twentycut, 20 characters meet a capacity of 20: one place goes to the terminator, 19
// characters are copied and 19 is returned, not the full length.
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
    {"negativecapacity", "3.875", -5, "untouched", 0},
};

class fieldtextcontract : public dialogcontract, public testing::WithParamInterface<textcase> {};

TEST_P(fieldtextcontract, CopiesAtMostCapacityLessOneAndReturnsTheCount) {
  const textcase& c = GetParam();
  ASSERT_TRUE(SetDlgItemTextA(dialog, idgasketbore, c.written.c_str()));
  pumpbackend();
  // The filler tells "wrote an empty string" from "wrote nothing". It also exposes a lost
  // terminator: "3.875" over "untouched" would read back as "3.875ched".
  char buffer[64] = "untouched";
  EXPECT_EQ(GetDlgItemTextA(dialog, idgasketbore, buffer, c.capacity), c.count);
  EXPECT_EQ(std::string(buffer), c.read);
}

INSTANTIATE_TEST_SUITE_P(cuts, fieldtextcontract, testing::ValuesIn(textcases),
                         [](const testing::TestParamInfo<textcase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(dialogcontract, AnUnknownIdReadsEmptyAndCannotBeWritten) {
  // The old content must be replaced by an empty string, so a caller that ignores the count of 0
  // doesn't take stale text for input.
  char buffer[20] = "stale";
  EXPECT_EQ(GetDlgItemTextA(dialog, 999, buffer, sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(SetDlgItemTextA(dialog, 999, "3.875"));
  EXPECT_EQ(GetDlgItem(dialog, 999), nullptr);
  EXPECT_TRUE(deliveredcommands().empty());
}

// ---- Writing a field notifies the dialog at once; a label does not -------------------

struct writecase {
  const char* name;
  int id;
  // Whether a write must produce exactly one EN_CHANGE; false means no command at all.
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
  // No pump: Win32 edits send EN_CHANGE from inside the call.
  std::vector<deliveredmessage> expected;
  // For the label the expected list stays empty, so a stray command fails the comparison as surely
  // as a missing one.
  if (c.notifies) expected.push_back(commandfrom(c.id, EN_CHANGE, control(c.id)));
  EXPECT_EQ(deliveredcommands(), expected);
  EXPECT_EQ(text(c.id), ".030");
}

INSTANTIATE_TEST_SUITE_P(fields, writecontract, testing::ValuesIn(writecases),
                         [](const testing::TestParamInfo<writecase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Enabling and disabling keep the text --------------------------------------------

class enablecontract : public dialogcontract, public testing::WithParamInterface<ownedfield> {};

// Owned fields start disabled, so the text is first written into a disabled edit, then followed
// through enabling and disabling again.
TEST_P(enablecontract, EnablingAndDisablingKeepTheFieldsText) {
  const int field = GetParam().field;
  ASSERT_TRUE(SetDlgItemTextA(dialog, field, "12.5"));
  // EnableWindow returns the previous state, not success: nonzero if the window was disabled
  // before the call. That gives true here and false for the second call.
  EXPECT_TRUE(EnableWindow(control(field), TRUE)) << "reports that it was disabled";
  pumpbackend();
  EXPECT_TRUE(IsWindowEnabled(control(field)));
  EXPECT_EQ(text(field), "12.5");
  EXPECT_FALSE(EnableWindow(control(field), FALSE)) << "reports that it was enabled";
  pumpbackend();
  EXPECT_FALSE(IsWindowEnabled(control(field)));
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
  // Disables the control before the action, for those that start out enabled.
  bool disablefirst;
  // Sets three expectations at once: the helper's return value, whether a command is sent, and
  // whether the control's state changes.
  bool accepted;
};
std::ostream& operator<<(std::ostream& out, const actioncase& c) {
  return out << (c.action == operatoraction::click ? "click " : "type into ") << c.id
             << (c.disablefirst ? " (disabled)" : "");
}

// Rows come in contrasts: 200 takes a click while enabled and refuses it once disabled, and it
// refuses typing even when enabled.
const actioncase actioncases[] = {
    // Buttons take clicks while enabled.
    {"radio", 200, operatoraction::click, false, true},
    {"disabledradio", 200, operatoraction::click, true, false},
    {"pushbutton", idcalculate, operatoraction::click, false, true},
    {"disabledpushbutton", idcalculate, operatoraction::click, true, false},
    // Edits, labels and group boxes are not clicked.
    {"edit", idgasketbore, operatoraction::click, false, false},
    {"label", idlabel, operatoraction::click, false, false},
    {"groupbox", idgroupbox, operatoraction::click, false, false},
    // Only an enabled edit is typed into.
    {"enablededit", idgasketbore, operatoraction::type, false, true},
    {"ownedfieldatstart", idborefield, operatoraction::type, false, false},
    {"disablededit", idgasketbore, operatoraction::type, true, false},
    {"radiotyped", 200, operatoraction::type, false, false},
};

class actioncontract : public dialogcontract, public testing::WithParamInterface<actioncase> {};

TEST_P(actioncontract, RefusedActionsChangeNothingAndSendNothing) {
  const actioncase& c = GetParam();
  if (c.disablefirst) EnableWindow(control(c.id), FALSE);
  pumpbackend();
  // Disabling may send messages of its own; they are no part of the action's result.
  delivered.clear();
  // The text that must survive a refused action, and also an accepted click, which has no business
  // changing a caption.
  const std::string textbefore = text(c.id);
  bool taken = c.action == operatoraction::click ? clickcontrol(control(c.id))
                                                 : typeintocontrol(control(c.id), "4.1");
  pumpbackend();
  EXPECT_EQ(taken, c.accepted);
  std::vector<deliveredmessage> expected;
  // Typing the three characters of "4.1" must report one EN_CHANGE, not one per character.
  if (c.accepted)
    expected.push_back(commandfrom(c.id, c.action == operatoraction::click ? BN_CLICKED : EN_CHANGE,
                                   control(c.id)));
  EXPECT_EQ(deliveredcommands(), expected);
  // The edit that accepts typing starts empty, so this does not tell replacing the text from
  // adding to it.
  EXPECT_EQ(text(c.id), c.accepted && c.action == operatoraction::type ? "4.1" : textbefore);
  // Radio 200 starts unchecked, so only an accepted click may leave it checked; typing at it must
  // not.
  if (c.id == 200) {
    EXPECT_EQ(checked(200), c.accepted);
  }
}

INSTANTIATE_TEST_SUITE_P(actions, actioncontract, testing::ValuesIn(actioncases),
                         [](const testing::TestParamInfo<actioncase>& info) {
                           return std::string(info.param.name);
                         });

// ---- A control of a registered class -----------------------------------------------------

// What the class's procedure was sent.
std::vector<UINT> classmessages;

// Logs each message before handling it, then leaves all but painting to the default procedure.
LRESULT CALLBACK countingprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  classmessages.push_back(message);
  if (message != WM_PAINT) return DefWindowProcA(window, message, wparam, lparam);
  PAINTSTRUCT paint;
  // BeginPaint marks the window as up to date. Without it the paint would stay due, and the second
  // UpdateWindow in the test would send another WM_PAINT.
  HDC dc = BeginPaint(window, &paint);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &paint.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(window, &paint);
  return 0;
}

// Counts one message since SetUp cleared the log; each comparison adds 0 or 1.
int sent(UINT message) {
  int count = 0;
  for (UINT m : classmessages) count += m == message;
  return count;
}

// The chart's dialog, its control of a class registered here. Every backend places it from
// the template in its own dialog units, paints it once shown, and moves it as the program
// says, telling it its new size.
class customcontract : public testing::Test {
 protected:
  void SetUp() override {
    installcontractbackend();
    // Registering a name twice fails, so classes left by an earlier test must go first.
    forgetwindowclasses();
    WNDCLASSA c{};
    c.lpfnWndProc = countingprocedure;
    c.lpszClassName = chartclass;
    // Must precede the dialog's creation, which looks up the control's class by name.
    ASSERT_NE(RegisterClassA(&c), 0);
    // Cleared before the dialog exists, so the counts in the test include whatever creation sends.
    // The dialog is not shown here; the test does that itself to watch the first paint.
    classmessages.clear();
    dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(idcharttool), nullptr,
                                recordingprocedure, 0);
    ASSERT_NE(dialog, nullptr);
    chart = GetDlgItem(dialog, idchart);
  }
  void TearDown() override {
    // The window goes before its class: Win32 refuses to unregister a class that still has
    // windows.
    DestroyWindow(dialog);
    pumpbackend();
    forgetwindowclasses();
  }
  HWND dialog = nullptr;
  HWND chart = nullptr;
};

TEST_F(customcontract, IsPlacedByTheBackendsDialogUnitsPaintedOnceShownAndMoved) {
  // The control's place in dialog units: corner at 7, 7, width 306, height 176, hence right 313
  // and bottom 183. MapDialogRect turns these into pixels in place.
  RECT units{7, 7, 7 + 306, 7 + 176};
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  RECT placed;
  GetWindowRect(chart, &placed);
  EXPECT_EQ(placed.left, units.left);
  EXPECT_EQ(placed.right, units.right);
  EXPECT_EQ(placed.bottom, units.bottom);
  // By now units holds pixels, so this compares the mapped width with the 306 units it came from.
  EXPECT_GT(units.right - units.left, 306) << "a dialog unit is more than a pixel";

  ShowWindow(dialog, SW_SHOWNORMAL);
  pumpbackend();
  UpdateWindow(chart);  // the paint due, now, however the backend paints
  EXPECT_EQ(sent(WM_PAINT), 1);
  UpdateWindow(chart);
  EXPECT_EQ(sent(WM_PAINT), 1) << "nothing due any more";

  MoveWindow(chart, 3, 4, 250, 120, TRUE);
  pumpbackend();
  // Counted since before creation, so neither creating nor showing the dialog may have sent the
  // control a WM_SIZE.
  EXPECT_EQ(sent(WM_SIZE), 1);
  RECT client;
  // A client rectangle starts at 0, 0, so right and bottom are its width and height. They equal
  // the size passed to MoveWindow only because the control has no border.
  GetClientRect(chart, &client);
  EXPECT_EQ(client.right, 250);
  EXPECT_EQ(client.bottom, 120);
  UpdateWindow(chart);
  // The total includes the first paint, so the move accounts for exactly one more.
  EXPECT_EQ(sent(WM_PAINT), 2) << "moved with a repaint";
}

}  // namespace
