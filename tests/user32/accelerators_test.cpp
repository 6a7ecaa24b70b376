// Accelerators in our layer: the form's table as the script gives it, the script reader's
// ACCELERATORS statement and its refusals, the key state the loop keeps, and the
// translation of a key with its modifiers into a command.
#include "user32/accelerators.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/user32/memorydialog.h"
#include "user32/resourcescript/acceleratortemplate.h"

// Found by the comparisons of gtest and the standard library, so outside any namespace.
std::ostream& operator<<(std::ostream& out, const acceleratortemplate& a) {
  return out << "{key " << a.key << (a.control ? " ctrl" : "") << (a.shift ? " shift" : "")
             << (a.alt ? " alt" : "") << " -> " << a.command << "}";
}
// Every table comparison below goes through this, so a field left out here would let two entries
// that differ in it pass as equal.
bool operator==(const acceleratortemplate& a, const acceleratortemplate& b) {
  return a.key == b.key && a.control == b.control && a.shift == b.shift && a.alt == b.alt &&
         a.command == b.command;
}

namespace {

// ---- The form's table and the script's statement ----------------------------------------

TEST(acceleratorscript, TheFormsTableStartsOpensAndSavesWithControl) {
  // Tables are found by name, and a numbered resource has its number in decimal as its name, just
  // as table 7 below is found under "7".
  const acceleratortable* table = findacceleratortable(std::to_string(idaccelerators));
  ASSERT_NE(table, nullptr);
  // The three flags are control, shift and alt, in that order. The vectors are compared place by
  // place, so the order of the entries counts too.
  EXPECT_EQ(table->entries, (std::vector<acceleratortemplate>{
                                {'N', true, false, false, idnewbuild},
                                {'O', true, false, false, idopenbuild},
                                {'S', true, false, false, idsavebuild},
                            }));
}

TEST(acceleratorscript, ReadsTablesByNumberOrNameWithEveryModifier) {
  // Around the two tables stand a LANGUAGE line, a menu whose popup nests a second BEGIN and END,
  // and a dialog. The reader has to step over each of them without losing its place or taking
  // their lines for accelerators.
  const std::string script =
      "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_UK\n"
      "7 ACCELERATORS\n"
      "BEGIN\n"
      "    \"A\", 10, VIRTKEY, CONTROL, SHIFT\n"
      "    \"7\", 11, VIRTKEY, ALT, NOINVERT\n"
      "    0x70, 12, VIRTKEY\n"
      "END\n"
      "M MENU\n"
      "BEGIN\n"
      "    POPUP \"&File\"\n"
      "    BEGIN\n"
      "        MENUITEM \"E&xit\", 2\n"
      "    END\n"
      "END\n"
      "KEYS ACCELERATORS\n"
      "BEGIN\n"
      "END\n"
      "9 DIALOGEX 0, 0, 5, 5\n"
      "FONT 8, \"F\"\n"
      "BEGIN\n"
      "END\n";
  std::vector<acceleratortable> tables;
  std::string error;
  ASSERT_TRUE(parseaccelerators(script, &tables, &error)) << error;
  // An assertion that stops the test, because the lines after it index both tables.
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "7");
  // A quoted key is stored as its character and a numeric one as the number given. NOINVERT is
  // accepted but leaves nothing in the entry: the second one has only alt set.
  EXPECT_EQ(tables[0].entries, (std::vector<acceleratortemplate>{
                                   {'A', true, true, false, 10},
                                   {'7', false, false, true, 11},
                                   {0x70, false, false, false, 12},
                               }));
  EXPECT_EQ(tables[1].name, "KEYS");
  // A table with nothing between BEGIN and END is kept as an empty table; it is not refused or
  // dropped.
  EXPECT_TRUE(tables[1].entries.empty());
  // The dialog reader passes the tables over.
  std::vector<dialogtemplate> dialogs;
  EXPECT_TRUE(parseresourcescript(script, &dialogs, &error)) << error;
}

struct acceleratorrefusal {
  std::string name;
  std::string entry;  // one line inside a table
  // Searched for within the error, so a part of the full text is enough.
  std::string message;
};
void PrintTo(const acceleratorrefusal& c, std::ostream* out) {
  *out << c.name;
}

const acceleratorrefusal acceleratorrefusals[] = {
    {"ascii", "\"^O\", 120, ASCII", "line 3: a key is an upper-case letter"},
    {"charwithoutvirtkey", "\"O\", 120", "line 3: our layer translates VIRTKEY accelerators only"},
    {"novirtkey", "\"O\", 120, CONTROL", "line 3: our layer translates VIRTKEY accelerators only"},
    {"lowercase", "\"o\", 120, VIRTKEY, CONTROL", "line 3: a key is an upper-case letter"},
    {"twoletters", "\"OK\", 120, VIRTKEY", "line 3: a key is an upper-case letter"},
    {"keyzero", "0, 120, VIRTKEY", "line 3: a key is an upper-case letter"},
    {"unknownoption", "\"O\", 120, VIRTKEY, WINDOWS",
     "line 3: WINDOWS is not an accelerator option"},
    {"optionwithoutcomma", "\"O\", 120, VIRTKEY CONTROL", "line 3: expected a comma and an option"},
    {"namedcommand", "\"O\", IDM_OPEN, VIRTKEY",
     "line 3: expected a key, a comma and a command id"},
};

class acceleratorscriptrefusal : public testing::TestWithParam<acceleratorrefusal> {};

TEST_P(acceleratorscriptrefusal, FailsNamingTheLine) {
  std::vector<acceleratortable> tables;
  std::string error;
  EXPECT_FALSE(
      parseaccelerators("A ACCELERATORS\nBEGIN\n" + GetParam().entry + "\nEND\n", &tables, &error));
  // The error is streamed on failure, so a reworded message shows at once beside the case it
  // broke.
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(entries, acceleratorscriptrefusal, testing::ValuesIn(acceleratorrefusals),
                         [](const auto& info) { return info.param.name; });

TEST(acceleratorscript, RefusesATableWithoutBeginOrEndOrDefinedTwice) {
  std::vector<acceleratortable> tables;
  std::string error;
  // Compared whole, unlike the refusals above. The same two variables serve all three calls, so
  // each refusal must replace the error left by the one before.
  EXPECT_FALSE(parseaccelerators("A ACCELERATORS\n\"O\", 1, VIRTKEY\n", &tables, &error));
  EXPECT_EQ(error, "line 1: expected BEGIN after ACCELERATORS");
  EXPECT_FALSE(parseaccelerators("A ACCELERATORS\nBEGIN\n\"O\", 1, VIRTKEY\n", &tables, &error));
  EXPECT_EQ(error, "line 1: the accelerator table that starts here has no END");
  EXPECT_FALSE(parseaccelerators("A ACCELERATORS\nBEGIN\nEND\nA ACCELERATORS\nBEGIN\nEND\n",
                                 &tables, &error));
  EXPECT_EQ(error, "line 4: the accelerator table A is defined twice");
}

// ---- The translation with the key state ------------------------------------------------------

class acceleratorkeys : public memorydialog {
 protected:
  void SetUp() override {
    memorydialog::SetUp();
    // A null handle here means that no table has this id, as the last test shows with 999.
    table = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(idaccelerators));
    ASSERT_NE(table, nullptr);
  }
  // Takes every posted message from the queue as the loop would, translating each.
  std::vector<int> translated() {
    std::vector<int> taken;
    MSG m{};
    // Nothing here posts WM_QUIT, so the loop counts on the layer's GetMessageA returning 0 once
    // the queue is drained. The messages are not dispatched afterwards: a command that arrives was
    // sent by the translation itself.
    while (GetMessageA(&m, nullptr, 0, 0))
      taken.push_back(TranslateAcceleratorA(dialog, table, &m));
    return taken;
  }
  // The operator's keys, as a backend reports them: they move the key state as read.
  void post(UINT message, WPARAM key) {
    // Not PostMessageA, which leaves the key state alone: a Control posted that way would not
    // count as held when the next key is translated.
    postoperatorinput(control(idgasketbore), message, key, 0);
  }
  HACCEL table = nullptr;
};

// One result for each message, in order: Control going down matches no entry, O going down with
// Control held does, and the two releases never do. The 1 in the expected command is the
// notification code Win32 gives a command that comes from an accelerator.
TEST_F(acceleratorkeys, ControlOWithTheFocusInAFieldSendsOpenBuild) {
  post(WM_KEYDOWN, VK_CONTROL);
  post(WM_KEYDOWN, 'O');
  post(WM_KEYUP, 'O');
  post(WM_KEYUP, VK_CONTROL);
  EXPECT_EQ(translated(), (std::vector<int>{FALSE, TRUE, FALSE, FALSE}));
  EXPECT_EQ(deliveredcommands(),
            (std::vector<deliveredmessage>{commandfrom(idopenbuild, 1, nullptr)}));
}

TEST_F(acceleratorkeys, AControlPostedByTheProgramIsNoControlHeld) {
  // Only the O after this is operator input, so it is translated with no modifier down and finds
  // no entry.
  PostMessageA(control(idgasketbore), WM_KEYDOWN, VK_CONTROL, 0);
  post(WM_KEYDOWN, 'O');
  EXPECT_EQ(translated(), (std::vector<int>{FALSE, FALSE}));
  EXPECT_TRUE(deliveredcommands().empty());
}

struct keycase {
  std::string name;
  std::vector<int> held;  // virtual keys down before the key
  WPARAM key;
  int command;  // 0: no command
};
void PrintTo(const keycase& c, std::ostream* out) {
  *out << c.name;
}

// The form's entries ask for Control alone, so Shift or Alt (VK_MENU) held as well spoils the
// match: Control+Shift+O sends nothing, though Control+O would. The last case presses Control
// itself as the key.
const keycase keycases[] = {
    {"controls", {VK_CONTROL}, 'S', idsavebuild},
    {"plaino", {}, 'O', 0},
    {"controlshifto", {VK_CONTROL, VK_SHIFT}, 'O', 0},
    {"altcontrolo", {VK_CONTROL, VK_MENU}, 'O', 0},
    {"controlotherletter", {VK_CONTROL}, 'A', 0},
    {"controlalone", {}, VK_CONTROL, 0},
};

class acceleratormodifiers : public acceleratorkeys, public testing::WithParamInterface<keycase> {};

TEST_P(acceleratormodifiers, OnlyTheExactModifiersSendTheCommand) {
  // One byte for each virtual key; the high bit, 0x80, says that the key is down. The whole array
  // is set at once, so every key not in the case's list is up.
  BYTE state[256] = {};
  for (int key : GetParam().held) state[key] = 0x80;
  SetKeyboardState(state);
  // Built by hand and never queued, so the key state stays exactly as set above while the message
  // is translated.
  MSG m{};
  m.hwnd = control(idgasketbore);
  m.message = WM_KEYDOWN;
  m.wParam = GetParam().key;
  EXPECT_EQ(TranslateAcceleratorA(dialog, table, &m), GetParam().command != 0 ? TRUE : FALSE);
  std::vector<deliveredmessage> expected;
  if (GetParam().command != 0) expected.push_back(commandfrom(GetParam().command, 1, nullptr));
  EXPECT_EQ(deliveredcommands(), expected);
  // Lets every key up again, so that no modifier stays held for what runs after this test.
  BYTE none[256] = {};
  SetKeyboardState(none);
}

INSTANTIATE_TEST_SUITE_P(keys, acceleratormodifiers, testing::ValuesIn(keycases),
                         [](const auto& info) { return info.param.name; });

// With Alt held a key comes as WM_SYSKEYDOWN, and an ALT entry takes it; the same key
// without Alt is no match.
TEST_F(acceleratorkeys, AnAltEntryTakesTheSystemKeyDown) {
  // The form's table has no ALT entry, so the test makes its own. The cast works because a handle
  // of this layer is the address of an acceleratortable; the table must therefore outlive every
  // call that uses the handle.
  acceleratortable alttable{"alt", {{'7', false, false, true, 11}}};
  auto* handle = reinterpret_cast<HACCEL>(&alttable);
  MSG m{};
  m.hwnd = control(idgasketbore);
  m.message = WM_SYSKEYDOWN;
  m.wParam = '7';
  EXPECT_FALSE(TranslateAcceleratorA(dialog, handle, &m)) << "Alt not held";
  BYTE state[256] = {};
  state[VK_MENU] = 0x80;
  SetKeyboardState(state);
  EXPECT_TRUE(TranslateAcceleratorA(dialog, handle, &m));
  // Alt is still down and the key is the same, so only the release keeps this from matching. In
  // all, three calls yield one command.
  m.message = WM_SYSKEYUP;
  EXPECT_FALSE(TranslateAcceleratorA(dialog, handle, &m));
  EXPECT_EQ(deliveredcommands(), (std::vector<deliveredmessage>{commandfrom(11, 1, nullptr)}));
  BYTE none[256] = {};
  SetKeyboardState(none);
}

TEST_F(acceleratorkeys, NothingButAKeyDownToALiveWindowWithATableIsTranslated) {
  // Control is held and the key is O, which together would open a build. Each refusal below thus
  // comes from the one thing that is wrong in its call.
  BYTE state[256] = {};
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  MSG m{};
  m.message = WM_KEYUP;
  m.wParam = 'O';
  EXPECT_FALSE(TranslateAcceleratorA(dialog, table, &m));
  // From here the message itself would match, and what is missing is in turn the table, the window
  // and the message.
  m.message = WM_KEYDOWN;
  EXPECT_FALSE(TranslateAcceleratorA(dialog, nullptr, &m));
  EXPECT_FALSE(TranslateAcceleratorA(nullptr, table, &m));
  EXPECT_FALSE(TranslateAcceleratorA(dialog, table, nullptr));
  EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
  EXPECT_TRUE(deliveredcommands().empty());
  BYTE none[256] = {};
  SetKeyboardState(none);
}

}  // namespace
