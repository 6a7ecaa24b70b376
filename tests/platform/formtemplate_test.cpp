// The form as the layer reads it from the resource script: every control's id, kind,
// caption, place and flags, the dialog's frame and the menu. The script is the only
// description of the form; this table is what catches a typo in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "form/ids.h"
#include "form/presets.h"
#include "user32/dialogtemplate.h"
#include "user32/resourcescript.h"

namespace {

// Short names that keep each row of the table below on one line.
constexpr controlkind groupbox = controlkind::groupbox;
constexpr controlkind radio = controlkind::radiobutton;
constexpr controlkind edit = controlkind::edit;
constexpr controlkind label = controlkind::label;
constexpr controlkind defbutton = controlkind::defpushbutton;

// Flags of a row, combined with |.
constexpr int G = 1;  // group start
constexpr int T = 2;  // tab stop
constexpr int D = 4;  // disabled

// One control as the script must declare it. Places and sizes are in dialog units, as resource
// scripts give them, not in pixels.
struct controlrow {
  int id;
  controlkind kind;
  const char* caption;
  int x, y, width, height;
  int flags;
  size_t index;  // position in tab order, filled in below
};

// Counts rows from 1, as the test names do, so a failure can be looked up in the table by its
// number.
std::ostream& operator<<(std::ostream& out, const controlrow& r) {
  return out << "row " << r.index + 1 << ": id " << r.id << " \"" << r.caption << "\" at " << r.x
             << "," << r.y << " size " << r.width << "x" << r.height << " flags " << r.flags;
}

// The rows stand in the script's order, which is the tab order, and are matched by position
// because ids 103 and 104 occur many times. That is why 208 and its field 209 come between 203 and
// 204, although 204 starts the right column. A control added to the script needs its row at the
// same position, or every later row is compared with the wrong control. The last 0 of a row is
// only a placeholder for index.
const controlrow formrows[] = {
    // Bore: the left column, then the right.
    {103, groupbox, "Bore", 4, 4, 128, 90, 0, 0},
    {200, radio, "3.498", 20, 15, 40, 16, G | T, 0},
    {201, radio, "3.515", 20, 30, 40, 16, T, 0},
    {202, radio, "3.563", 20, 45, 40, 16, T, 0},
    {203, radio, "3.813", 20, 60, 40, 16, T, 0},
    {208, radio, "Other:", 20, 75, 35, 16, T, 0},
    {209, edit, "", 55, 78, 25, 10, T | D, 0},
    {204, radio, "3.875", 80, 15, 40, 16, T, 0},
    {205, radio, "3.938", 80, 30, 40, 16, T, 0},
    {206, radio, "4.125", 80, 45, 40, 16, T, 0},
    {207, radio, "4.250", 80, 60, 40, 16, T, 0},
    // Stroke.
    {103, groupbox, "Stroke", 134, 4, 128, 90, 0, 0},
    {300, radio, "3.125", 152, 15, 40, 16, G | T, 0},
    {301, radio, "3.600", 152, 30, 40, 16, T, 0},
    {302, radio, "3.625", 152, 45, 40, 16, T, 0},
    {303, radio, "3.813", 152, 60, 40, 16, T, 0},
    {306, radio, "Other:", 152, 75, 35, 16, T, 0},
    {307, edit, "", 187, 78, 25, 10, T | D, 0},
    {304, radio, "4.000", 212, 15, 40, 16, T, 0},
    {305, radio, "4.250", 212, 30, 40, 16, T, 0},
    {308, radio, "4.375", 212, 45, 40, 16, T, 0},
    {309, radio, "4.625", 212, 60, 40, 16, T, 0},
    // Piston dome; the inch sign is a double quote.
    {103, groupbox, "Piston Dome", 4, 100, 128, 60, 0, 0},
    {400, radio, "Dome volume:", 20, 110, 70, 16, G | T, 0},
    {401, edit, "", 90, 113, 25, 10, T | D, 0},
    {402, radio, "1\" down volume:", 20, 125, 70, 16, T, 0},
    {403, edit, "", 90, 128, 25, 10, T | D, 0},
    // Chamber.
    {103, groupbox, "Chamber", 134, 100, 128, 60, 0, 0},
    {500, radio, "62cc (XB)", 152, 110, 45, 16, G | T, 0},
    {501, radio, "67cc (XL)", 152, 125, 45, 16, T, 0},
    {502, radio, "Other:", 152, 140, 35, 16, T, 0},
    {503, edit, "", 187, 143, 25, 10, T | D, 0},
    {504, radio, "78cc (EV)", 212, 110, 45, 16, T, 0},
    {505, radio, "85cc (TC)", 212, 125, 45, 16, T, 0},
    // Piston height.
    {103, groupbox, "Piston Height", 4, 165, 128, 60, 0, 0},
    {600, radio, "Zero", 20, 175, 70, 16, G | T, 0},
    {601, radio, "Below deck:", 20, 190, 60, 16, T, 0},
    {602, edit, "", 80, 193, 25, 10, T | D, 0},
    {603, radio, "Above deck:", 20, 205, 60, 16, T, 0},
    {604, edit, "", 80, 208, 25, 10, T | D, 0},
    // Head gasket.
    {103, groupbox, "Head Gasket", 134, 165, 128, 60, 0, 0},
    {104, label, "Bore size:", 152, 178, 35, 16, G, 0},
    {700, edit, "", 187, 178, 25, 10, T, 0},
    {104, label, "Thickness:", 152, 193, 35, 16, G, 0},
    {701, edit, "", 187, 193, 25, 10, T, 0},
    // Cam timing and the rod lengths; rows 53 and 54 hold runs of four and six spaces.
    {103, groupbox, "Cam Timing", 4, 230, 258, 105, 0, 0},
    {104, label, "Intake Valve .053 Close Timing:", 20, 243, 105, 16, G, 0},
    {800, edit, "", 125, 243, 25, 10, T, 0},
    {104, label, "Connecting Rod Length:", 20, 258, 105, 16, G, 0},
    {801, edit, "", 125, 258, 25, 10, T, 0},
    {104, label, "Enter These Values to Calculate Corrected Compression Ratio (Optional)", 20, 273,
     230, 16, G, 0},
    {104, label, "Common Rod Lengths:", 20, 288, 230, 16, G, 0},
    {104, label, "Sportster/XB12: 6.926    XB9: 7.270", 30, 303, 220, 16, G, 0},
    {104, label, "Evo Big Twin: 7.440      Twin Cam: 7.666", 30, 318, 220, 16, G, 0},
    // The calculate button.
    {1, defbutton, "CALCULATE COMPRESSION RATIO", 63, 345, 130, 14, T, 0},
};

// Works on a copy because formrows is constant. The index set here picks the control to compare
// and also makes the test names unique.
std::vector<controlrow> numberedrows() {
  std::vector<controlrow> rows(std::begin(formrows), std::end(formrows));
  for (size_t i = 0; i < rows.size(); ++i) rows[i].index = i;
  return rows;
}

// Throws when the dialog is missing, so the test that asked fails with a message instead of
// reading through a null pointer.
const dialogtemplate& form() {
  const dialogtemplate* found = finddialogtemplate(iddialog);
  if (!found) throw std::runtime_error("the compiled resource script has no dialog 102");
  return *found;
}

class formcontrol : public testing::TestWithParam<controlrow> {};

TEST_P(formcontrol, MatchesTheFormsRow) {
  const controlrow& want = GetParam();
  // If the script has fewer controls than the table, the surplus rows fail here instead of reading
  // past the end of the vector.
  ASSERT_LT(want.index, form().controls.size());
  const controltemplate& got = form().controls[want.index];
  EXPECT_EQ(got.id, want.id);
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.caption, want.caption);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  // G | T is 3, so it expects a group start and a tab stop but not a disabled control; T | D is 6,
  // a disabled tab stop that starts no group.
  EXPECT_EQ(got.groupstart, (want.flags & G) != 0);
  EXPECT_EQ(got.tabstop, (want.flags & T) != 0);
  EXPECT_EQ(got.disabled, (want.flags & D) != 0);
}

INSTANTIATE_TEST_SUITE_P(taborder, formcontrol, testing::ValuesIn(numberedrows()),
                         [](const testing::TestParamInfo<controlrow>& info) {
                           char name[32];
                           // The id alone would repeat, as with the group boxes that all have 103,
                           // so the row number comes first: the first row is "row01_id103". The
                           // padding to two digits keeps the names in order when sorted.
                           std::snprintf(name, sizeof name, "row%02zu_id%d", info.param.index + 1,
                                         info.param.id);
                           return std::string(name);
                         });

// Complements the tests of single rows, which would all pass if the script had extra controls
// after the last one.
TEST(formtemplate, HasTheFormsControlsAndNoOthers) {
  EXPECT_EQ(form().controls.size(), std::size(formrows));
}

TEST(formtemplate, DialogFrameIsTheForms) {
  const dialogtemplate& d = form();
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.width, 264);
  EXPECT_EQ(d.height, 375);
  EXPECT_EQ(d.caption, programtitle);
  EXPECT_EQ(d.fontface, "MS Sans Serif");
  EXPECT_EQ(d.fontpoints, 8);
  EXPECT_TRUE(d.centred);
  // Compared as a set because the order of styles in the script has no meaning. The match is
  // exact, so an extra style fails just as a missing one does.
  std::set<std::string> styles(d.styles.begin(), d.styles.end());
  EXPECT_EQ(styles,
            (std::set<std::string>{"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "WS_THICKFRAME",
                                   "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX", "DS_SETFONT", "DS_CENTER"}));
  // Compared as a list, so there must be exactly one extended style.
  EXPECT_EQ(d.exstyles, std::vector<std::string>{"WS_EX_CLIENTEDGE"});
  // The template keeps the menu's name as text, so the numeric id is converted before comparing.
  EXPECT_EQ(d.menuname, std::to_string(idmenu));
}

TEST(formtemplate, MenuHasExitAndAboutWithTheirCommands) {
  const std::vector<menutemplate>& menu = form().menu;
  // The sizes are asserted before the indexing, here and for the items below, so a missing menu
  // ends the test instead of reading outside the vector. The & in a caption marks the letter that
  // works with Alt.
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].caption, "&File");
  ASSERT_EQ(menu[0].items.size(), 1u);
  EXPECT_EQ(menu[0].items[0].caption, "E&xit");
  EXPECT_EQ(menu[0].items[0].command, idexit);
  EXPECT_EQ(menu[1].caption, "&Help");
  ASSERT_EQ(menu[1].items.size(), 1u);
  EXPECT_EQ(menu[1].items[0].caption, "&About...");
  EXPECT_EQ(menu[1].items[0].command, idabout);
}

// ---- The script and the code's ids agree ---------------------------------------------

// The dialog groups the script's group starts make are the ones the code assumes: every
// radio button's group holds exactly the radio buttons of its hundred.
TEST(formtemplate, RadioGroupsAreTheHundredsOfTheIds) {
  const std::vector<controltemplate>& controls = form().controls;
  std::set<int> radios;
  // -1 means that no radio button has been seen since the last group start.
  int group = -1;
  std::set<int> hundredsseen;
  for (const controltemplate& c : controls) {
    // Any control with the flag ends the group, labels included. Fields between the buttons do not
    // carry it, so 204 is still in the group of 200 although the edit 209 stands before it.
    if (c.groupstart) group = -1;
    if (c.kind != controlkind::radiobutton) continue;
    radios.insert(c.id);
    // The first radio button of a group sets its hundred: 300 carries the flag, so group is reset
    // and becomes 3. Without the flag on 300 the group would still be 2, and the check below would
    // report it.
    if (group == -1) {
      group = c.id / 100;
      // insert reports false when this hundred has already had a group, which happens if a stray
      // group start falls between two of its buttons.
      EXPECT_TRUE(hundredsseen.insert(group).second) << "the group of " << c.id << " is split";
    }
    EXPECT_EQ(c.id / 100, group) << c.id << " shares a group with another hundred";
  }
  radiobuttonlist derived = radiobuttons();
  // The comparison works both ways: it catches a button in the script that the code does not know,
  // and one in the code that the script lacks.
  EXPECT_EQ(radios, std::set<int>(derived.begin(), derived.end()));
}

// Each owned field is the disabled edit right after its button in tab order.
TEST(formtemplate, OwnedFieldsFollowTheirButtonsAndStartDisabled) {
  const std::vector<controltemplate>& controls = form().controls;
  // In the table above, for example, button 208 is followed by field 209, which starts disabled.
  for (const ownedfield& owned : ownedfields) {
    auto button = std::find_if(controls.begin(), controls.end(),
                               [&](const controltemplate& c) { return c.id == owned.button; });
    // Checks that the button exists and is not the last control, since the lines below read the
    // one after it.
    ASSERT_TRUE(button != controls.end() && button + 1 != controls.end()) << owned.button;
    EXPECT_EQ((button + 1)->id, owned.field);
    EXPECT_EQ((button + 1)->kind, controlkind::edit);
    EXPECT_TRUE((button + 1)->disabled);
  }
}

TEST(formtemplate, PresetButtonsAreRadioButtonsOfTheirGroup) {
  radiobuttonlist derived = radiobuttons();
  std::set<int> radios(derived.begin(), derived.end());
  // A generic lambda, so that it accepts each preset table whatever its array type. An id has to
  // be a known radio button and also lie in the right hundred: 305 would fail among the bore
  // presets.
  auto expectradios = [&](const auto& table, int hundred) {
    for (const presetbutton& p : table)
      EXPECT_TRUE(radios.count(p.id) && p.id / 100 == hundred) << p.id;
  };
  // The second argument is the id divided by 100: bore buttons are in the 200s, stroke in the 300s
  // and chamber in the 500s.
  expectradios(borepresets, 2);
  expectradios(strokepresets, 3);
  expectradios(chamberpresets, 5);
}

// The text compiled into the program is the script on disk, not a stale copy.
TEST(formtemplate, CompiledScriptIsTheScriptOnDisk) {
  // Opened as binary so that the comparison covers every byte, line endings included.
  std::ifstream file(COMPCALC_RESOURCE_SCRIPT, std::ios::binary);
  ASSERT_TRUE(file) << COMPCALC_RESOURCE_SCRIPT;
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), installedresourcescript());
  std::vector<dialogtemplate> dialogs;
  std::string error;
  // Parsed again here, with the includes it was built with, because this call yields the parser's
  // own error text, while form() reports only that the dialog is missing.
  EXPECT_TRUE(parseresourcescript(installedresourcescript(), &dialogs, &error,
                                  installedresourceincludes()))
      << error;
}

}  // namespace
