// The form's group boxes as the layer reads them from the resource script, held to the
// code's tables: each box is one hundred of ids, each owned field follows its button, and
// each preset button shows the value the input step stores for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "form/ids.h"
#include "form/presets.h"
#include "tests/user32/formlayout.h"

namespace {

// ---- Group boxes and hundreds ----------------------------------------------------------

// A box's controls come right after it in tab order, so tabbing walks one box at a time.
TEST(formgroups, EveryControlButTheDefaultButtonSitsInOneBoxRightAfterIt) {
  std::vector<groupbox> boxes = groupboxes();
  for (const controltemplate& c : form().controls) {
    if (c.kind == controlkind::groupbox || c.kind == controlkind::defpushbutton) continue;
    int holders = 0;
    for (const groupbox& box : boxes)
      holders += std::count(box.members.begin(), box.members.end(), &c);
    EXPECT_EQ(holders, 1) << c;
  }
  for (const groupbox& box : boxes) {
    const controltemplate* next = box.box + 1;
    for (const controltemplate* member : box.members) EXPECT_EQ(member, next++) << *member;
  }
}

// The code finds a button's group, and the fields that go with it, by id / 100.
TEST(formgroups, EachBoxsButtonsAndFieldsAreOneHundredOfItsOwn) {
  std::set<int> hundreds;
  for (const groupbox& box : groupboxes()) {
    int hundred = -1;
    for (const controltemplate* c : box.members) {
      if (c->kind == controlkind::label) continue;
      if (hundred == -1) {
        hundred = c->id / 100;
        EXPECT_TRUE(hundreds.insert(hundred).second) << "a second box of hundred " << hundred;
      }
      EXPECT_EQ(c->id / 100, hundred) << *c << " in the box " << *box.box;
    }
  }
}

// ---- Owned fields ----------------------------------------------------------------------

class ownedfieldlayout : public testing::TestWithParam<ownedfield> {};

// Tab moves from the button to its field, and the field waits for its button.
TEST_P(ownedfieldlayout, IsTheDisabledEditRightAfterItsButton) {
  const ownedfield& owned = GetParam();
  const std::vector<controltemplate>& controls = form().controls;
  const controltemplate* button = findcontrol(owned.button);
  ASSERT_NE(button, nullptr) << owned.button;
  EXPECT_EQ(button->kind, controlkind::radiobutton) << *button;
  ASSERT_NE(button + 1, controls.data() + controls.size()) << *button;
  const controltemplate& field = button[1];
  EXPECT_EQ(field.id, owned.field) << field;
  EXPECT_EQ(field.kind, controlkind::edit) << field;
  EXPECT_TRUE(field.disabled) << field;
}

INSTANTIATE_TEST_SUITE_P(ownedfields, ownedfieldlayout, testing::ValuesIn(ownedfields),
                         [](const testing::TestParamInfo<ownedfield>& info) {
                           return "field" + std::to_string(info.param.field);
                         });

TEST(formgroups, OnlyTheOwnedFieldsStartDisabled) {
  std::set<int> owned;
  for (const ownedfield& o : ownedfields) owned.insert(o.field);
  for (const controltemplate& c : form().controls)
    EXPECT_EQ(c.disabled, owned.count(c.id) == 1) << c;
}

// ---- Preset buttons --------------------------------------------------------------------

enum class linked { gasketbore, rodlength, none };

struct presetcase {
  const char* group;
  presetbutton preset;
  int hundred;
  linked field;
};
std::ostream& operator<<(std::ostream& out, const presetcase& c) {
  return out << c.group << " preset " << c.preset.id << " (" << c.preset.value << ")";
}

template <std::size_t n>
void addpresets(const char* group, const presetbutton (&table)[n], int hundred, linked field,
                std::vector<presetcase>* cases) {
  for (const presetbutton& preset : table) cases->push_back({group, preset, hundred, field});
}

std::vector<presetcase> everypreset() {
  std::vector<presetcase> cases;
  addpresets("bore", borepresets, 2, linked::gasketbore, &cases);
  addpresets("stroke", strokepresets, 3, linked::rodlength, &cases);
  addpresets("chamber", chamberpresets, 5, linked::none, &cases);
  return cases;
}

// The number a caption opens with ("62cc (XB)" shows 62) and half its last place, the most
// by which a shown value may differ from the one stored.
bool shownnumber(const std::string& caption, double* value, double* halfplace) {
  char* end = nullptr;
  *value = std::strtod(caption.c_str(), &end);
  std::string shown = caption.substr(0, end - caption.c_str());
  if (shown.empty()) return false;
  size_t point = shown.find('.');
  int places = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
  *halfplace = 0.5 * std::pow(10.0, -places);
  return true;
}

class presetlayout : public testing::TestWithParam<presetcase> {};

TEST_P(presetlayout, IsARadioButtonOfItsGroupShowingItsValue) {
  const presetcase& c = GetParam();
  EXPECT_EQ(c.preset.id / 100, c.hundred);
  const controltemplate* button = findcontrol(c.preset.id);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->kind, controlkind::radiobutton) << *button;
  double shown = 0, halfplace = 0;
  ASSERT_TRUE(shownnumber(button->caption, &shown, &halfplace)) << *button;
  EXPECT_LE(std::fabs(shown - c.preset.value), halfplace + 1e-6) << *button;
}

// What a preset writes into its linked field is what the operator would type there.
TEST_P(presetlayout, WritesALinkedValueThatFitsTheEngine) {
  const presetcase& c = GetParam();
  if (c.preset.linkedtext == nullptr) return;
  ASSERT_NE(c.field, linked::none) << "a chamber preset writes nothing";
  const std::string text = c.preset.linkedtext;
  double value = 0, halfplace = 0;
  ASSERT_TRUE(shownnumber(text, &value, &halfplace)) << text;
  EXPECT_EQ(text.size() - text.find('.'), 4u) << text << " is not shown to three places";
  if (c.field == linked::gasketbore) {
    // A head gasket's bore is never smaller than the cylinder's.
    EXPECT_GE(value + halfplace, c.preset.value) << text;
  } else {
    // The rod lengths the form lists for the operator are the ones the strokes bring.
    bool listed = false;
    for (const controltemplate& label : form().controls)
      listed |= label.kind == controlkind::label && label.caption.find(text) != std::string::npos;
    EXPECT_TRUE(listed) << text << " is not among the form's common rod lengths";
  }
}

INSTANTIATE_TEST_SUITE_P(presets, presetlayout, testing::ValuesIn(everypreset()),
                         [](const testing::TestParamInfo<presetcase>& info) {
                           return std::string(info.param.group) +
                                  std::to_string(info.param.preset.id);
                         });

}  // namespace
