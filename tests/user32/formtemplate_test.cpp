// The form as the layer reads it from the resource script, held to what the code assumes
// of it: the script alone writes the layout (windresform_test holds what windres compiles
// from it to what the layer reads), so these tests check properties, not a second copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "form/presets.h"
#include "tests/user32/formlayout.h"
#include "user32/resourcescript/acceleratortemplate.h"
#include "user32/resourcescript/resourcescript.h"

namespace {

// ---- The frame and the menu ----------------------------------------------------------

TEST(formtemplate, FrameHasTheProgramsTitleAndHoldsEveryControl) {
  const dialogtemplate& d = form();
  EXPECT_EQ(d.caption, programtitle);
  EXPECT_EQ(d.fontface, "MS Sans Serif");
  EXPECT_EQ(d.fontpoints, 8);
  EXPECT_EQ(d.fontcharset, 1) << "the default character set, as the form's description asks";
  EXPECT_TRUE(d.centred);
  std::set<std::string> styles(d.styles.begin(), d.styles.end());
  EXPECT_EQ(styles,
            (std::set<std::string>{"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "WS_THICKFRAME",
                                   "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX", "DS_SETFONT", "DS_CENTER"}));
  EXPECT_EQ(d.exstyles, std::vector<std::string>{"WS_EX_CLIENTEDGE"});
  for (const controltemplate& c : d.controls)
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= d.width && c.y + c.height <= d.height)
        << c;
}

// The mnemonic of a caption in upper case ("E&xit": 'X'), or 0 when it has none or more
// than one; "&&" is an ampersand, no mnemonic.
char mnemonic(const std::string& caption) {
  char found = 0;
  int count = 0;
  for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != '&') continue;
    ++at;
    if (caption[at] == '&') continue;
    found = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[at])));
    ++count;
  }
  return count == 1 ? found : 0;
}

// Alt with a letter, and a letter while the menu has the keys, reach every menu and item
// only if each has a mnemonic of its own among its neighbours.
TEST(formtemplate, EveryMenuAndItemHasAMnemonicOfItsOwn) {
  const std::vector<menutemplate>& menu = form().menu;
  ASSERT_FALSE(menu.empty());
  std::set<char> bar;
  for (const menutemplate& m : menu) {
    const char letter = mnemonic(m.caption);
    EXPECT_NE(letter, 0) << m.caption;
    EXPECT_TRUE(bar.insert(letter).second) << m.caption << ": its letter is another menu's";
    std::set<char> items;
    for (const menuitemtemplate& item : m.items) {
      if (item.separator) continue;
      const char key = mnemonic(item.caption);
      EXPECT_NE(key, 0) << item.caption;
      EXPECT_TRUE(items.insert(key).second) << item.caption << ": its letter is another item's";
    }
  }
}

// The menu's commands are the program's: the builds and Exit in the first menu, Exit last
// after a line, About in the last, and every other item a Tools dialog with its template.
// Each command is sent by one item only, and each accelerator is an item's command too, so
// the keys never do what the menu cannot.
TEST(formtemplate, EveryMenuItemSendsACommandTheProgramRuns) {
  const std::vector<menutemplate>& menu = form().menu;
  ASSERT_GE(menu.size(), 2u);
  const std::set<int> filecommands{idnewbuild, idopenbuild, idsavebuild, idsavebuildas,
                                   idexit};
  std::set<int> sent;
  for (std::size_t at = 0; at < menu.size(); ++at) {
    for (const menuitemtemplate& item : menu[at].items) {
      if (item.separator) continue;
      EXPECT_TRUE(sent.insert(item.command).second) << item.caption << " sends a command twice";
      if (at == 0)
        EXPECT_EQ(filecommands.count(item.command), 1u) << item.caption;
      else if (at + 1 == menu.size())
        EXPECT_EQ(item.command, idabout) << item.caption;
      else
        EXPECT_NE(finddialogtemplate(item.command), nullptr) << item.caption;
    }
  }
  for (int command : filecommands) EXPECT_EQ(sent.count(command), 1u) << command;
  EXPECT_EQ(sent.count(idabout), 1u);
  const std::vector<menuitemtemplate>& file = menu[0].items;
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file.back().command, idexit);
  EXPECT_TRUE(file[file.size() - 2].separator) << "a line before Exit";
  const acceleratortable* keys = findacceleratortable(std::to_string(idaccelerators));
  ASSERT_NE(keys, nullptr);
  for (const acceleratortemplate& entry : keys->entries)
    EXPECT_EQ(sent.count(entry.command), 1u) << "key " << entry.key << " is no menu item's";
}

// ---- Every control the code addresses is there once, of its kind ---------------------

struct rolecase {
  const char* name;
  std::vector<int> ids;
  controlkind kind;
};
std::ostream& operator<<(std::ostream& out, const rolecase& c) {
  return out << c.name;
}

std::vector<int> radiobuttonids() {
  radiobuttonlist ids = radiobuttons();
  return {ids.begin(), ids.end()};
}

std::vector<int> ownedfieldids() {
  std::vector<int> ids;
  for (const ownedfield& owned : ownedfields) ids.push_back(owned.field);
  return ids;
}

const rolecase rolecases[] = {
    {"radiobuttons", radiobuttonids(), controlkind::radiobutton},
    {"ownedfields", ownedfieldids(), controlkind::edit},
    {"plainfields",
     {idgasketbore, idgasketthickness, idintakeclose, idrodlength},
     controlkind::edit},
    {"calculate", {idcalculate}, controlkind::defpushbutton},
};

class formrole : public testing::TestWithParam<rolecase> {};

TEST_P(formrole, EachIdIsOneControlOfTheKind) {
  for (int id : GetParam().ids) {
    auto count = std::count_if(form().controls.begin(), form().controls.end(),
                               [&](const controltemplate& c) { return c.id == id; });
    EXPECT_EQ(count, 1) << "id " << id;
    const controltemplate* c = findcontrol(id);
    if (c != nullptr) {
      EXPECT_EQ(c->kind, GetParam().kind) << *c;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(roles, formrole, testing::ValuesIn(rolecases),
                         [](const testing::TestParamInfo<rolecase>& info) {
                           return std::string(info.param.name);
                         });

// Labels and group boxes share one id each; nothing else is in the form.
TEST(formtemplate, EveryOtherControlIsALabelOrAGroupBoxOfTheSharedIds) {
  std::set<int> addressed;
  for (const rolecase& role : rolecases) addressed.insert(role.ids.begin(), role.ids.end());
  for (const controltemplate& c : form().controls) {
    if (addressed.count(c.id)) continue;
    EXPECT_TRUE((c.kind == controlkind::label && c.id == idlabel) ||
                (c.kind == controlkind::groupbox && c.id == idgroupbox))
        << c;
  }
}

// ---- Tab order and dialog groups ------------------------------------------------------

TEST(formtemplate, EveryControlButLabelsAndGroupBoxesIsATabStop) {
  for (const controltemplate& c : form().controls) {
    bool passive = c.kind == controlkind::label || c.kind == controlkind::groupbox;
    EXPECT_EQ(c.tabstop, !passive) << c;
  }
}

// The arrow keys move within a dialog group: a box's first control starts one, and only a
// label starts another inside the box, so a box's radio buttons are one group.
TEST(formtemplate, GroupsStartAtEachBoxsFirstControlAndAtLabels) {
  for (const groupbox& box : groupboxes()) {
    ASSERT_FALSE(box.members.empty()) << *box.box;
    for (const controltemplate* c : box.members)
      EXPECT_EQ(c->groupstart, c == box.members.front() || c->kind == controlkind::label) << *c;
  }
}

// The dialog groups the script's group starts make are the ones the code assumes: every
// radio button's group holds exactly the radio buttons of its hundred.
TEST(formtemplate, RadioGroupsAreTheHundredsOfTheIds) {
  std::set<int> radios;
  int group = -1;
  std::set<int> hundredsseen;
  for (const controltemplate& c : form().controls) {
    if (c.groupstart) group = -1;
    if (c.kind != controlkind::radiobutton) continue;
    radios.insert(c.id);
    if (group == -1) {
      group = c.id / 100;
      EXPECT_TRUE(hundredsseen.insert(group).second) << "the group of " << c.id << " is split";
    }
    EXPECT_EQ(c.id / 100, group) << c.id << " shares a group with another hundred";
  }
  radiobuttonlist derived = radiobuttons();
  EXPECT_EQ(radios, std::set<int>(derived.begin(), derived.end()));
  EXPECT_EQ(radios.size(), derived.size()) << "a button is in two of the code's tables";
}

TEST(formtemplate, TheDefaultButtonIsCalculate) {
  for (const controltemplate& c : form().controls)
    EXPECT_EQ(c.kind == controlkind::defpushbutton, c.id == idcalculate) << c;
}

// ---- The texts compiled in -------------------------------------------------------------

std::string filetext(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The texts compiled into the program are the script and headers on disk, not stale copies.
TEST(formtemplate, CompiledScriptAndHeadersAreTheFilesOnDisk) {
  EXPECT_EQ(filetext(COMPCALC_RESOURCE_SCRIPT), installedresourcescript());
  resourceincludes includes = installedresourceincludes();
  ASSERT_EQ(includes.size(), 1u);
  EXPECT_STREQ(includes[0].name, "form/ids.h");
  for (const resourceinclude& include : includes)
    EXPECT_EQ(filetext(std::string(COMPCALC_SOURCE_ROOT) + "/" + include.name), include.text)
        << include.name;
  std::vector<dialogtemplate> dialogs;
  std::string error;
  EXPECT_TRUE(parseresourcescript(installedresourcescript(), &dialogs, &error, includes)) << error;
}

}  // namespace
