// A press of calculate shows what the form as it stands gives: random forms, pressed after
// random histories of presses on other forms (and of the Tools' own runs of the form: the
// chart's, the target ratio's trials), show the very box (and leave the very form) a fresh
// program shows for them. Nothing an earlier press stored may stand in for a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/quantities.h"
#include "engine/targetratio.h"
#include "form/ids.h"
#include "form/operatorinput.h"
#include "form/presets.h"
#include "shell/charttable.h"
#include "tests/formsession/operatortexts.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"

namespace {

// Fixed, so a failure replays the same forms.
constexpr unsigned seed = 20261219;
constexpr int trials = 3000;
constexpr int longesthistory = 12;

INT_PTR CALLBACK ignoreeverything(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// One radio group: its buttons, lowest to highest id.
struct radiogroup {
  std::vector<int> buttons;
};

std::vector<radiogroup> radiogroups() {
  std::vector<radiogroup> groups;
  for (int id : radiobuttons()) {
    if (groups.empty() || groups.back().buttons.front() / 100 != id / 100) groups.push_back({});
    groups.back().buttons.push_back(id);
  }
  return groups;
}

std::vector<int> editfields() {
  std::vector<int> fields;
  for (const ownedfield& owned : ownedfields) fields.push_back(owned.field);
  for (int id : freefields) fields.push_back(id);
  return fields;
}

// What the input step reads: the chosen button of each group (0: none) and every field's
// text, whether or not its button is chosen.
struct formstate {
  std::vector<int> chosen;
  std::map<int, std::string> texts;
};

std::string describe(const formstate& form) {
  std::string text = "chosen";
  for (int id : form.chosen) text += " " + std::to_string(id);
  for (const auto& [field, value] : form.texts)
    text += "; " + std::to_string(field) + "=\"" + value + "\"";
  return text;
}

// What the operator sees of a press: the box and the gasket bore field after it.
struct pressview {
  std::string box;
  std::string gasketbore;
  bool operator==(const pressview& other) const {
    return box == other.box && gasketbore == other.gasketbore;
  }
};

class formmaker {
 public:
  explicit formmaker(std::mt19937& random) : random_(random) {}

  // Mostly a chosen button and a plausible figure, so presses go deep into the checks.
  formstate randomform() {
    formstate form;
    for (const radiogroup& group : groups_)
      form.chosen.push_back(
          pick(random_, 8) == 0 ? 0 : group.buttons[pick(random_, group.buttons.size())]);
    for (int field : fields_)
      form.texts[field] =
          pick(random_, 5) < 4 ? soundfieldtext(random_, field) : randomfieldtext(random_, field);
    return form;
  }

  // The form with one to three things changed: a field typed over or emptied, or another
  // button chosen; most of all what an earlier press read.
  formstate changed(formstate form) {
    for (unsigned n = 1 + pick(random_, 3); n > 0; --n) {
      unsigned roll = pick(random_, 10);
      if (roll < 3) {
        std::size_t g = pick(random_, groups_.size());
        const radiogroup& group = groups_[g];
        form.chosen[g] =
            pick(random_, 6) == 0 ? 0 : group.buttons[pick(random_, group.buttons.size())];
      } else {
        int field = fields_[pick(random_, fields_.size())];
        const char* const nonumber[] = {"", "  ", "x", "3,875", "-", "1.2.3"};
        form.texts[field] = roll < 6 ? nonumber[pick(random_, std::size(nonumber))]
                                     : randomfieldtext(random_, field);
      }
    }
    return form;
  }

  void apply(HWND dialog, const formstate& form) const {
    for (std::size_t g = 0; g < groups_.size(); ++g)
      CheckRadioButton(dialog, groups_[g].buttons.front(), groups_[g].buttons.back(),
                       form.chosen[g]);
    for (const auto& [field, text] : form.texts) SetDlgItemTextA(dialog, field, text.c_str());
  }

 private:
  std::mt19937& random_;
  const std::vector<radiogroup> groups_ = radiogroups();
  const std::vector<int> fields_ = editfields();
};

// Calculate as the main dialog runs it: the input step, then the calculation.
pressview press(HWND dialog, const formstate& form, const formmaker& maker) {
  maker.apply(dialog, form);
  bool calculated = getoperatorinput(dialog) == 0 && calculatecompression(dialog) == 0;
  pressview view;
  view.box = calculated ? std::string("[Calculation Results]\n") + quantities.answerstring
                        : std::string("[Error]\n") + quantities.errormessagestring;
  char text[256];
  GetDlgItemTextA(dialog, idgasketbore, text, sizeof text);
  view.gasketbore = text;
  return view;
}

// What a box was, for counting: "results, 5 lines", or the message without its figure.
std::string outcomeof(const std::string& box) {
  const std::string results = "[Calculation Results]\n";
  if (box.rfind(results, 0) == 0)
    return "results, " + std::to_string(std::count(box.begin(), box.end(), '\n')) + " lines";
  std::string message = box.substr(box.find('\n') + 1);
  for (const char* prefix : {"Invalid piston height ", "Invalid clearance volume "})
    if (message.rfind(prefix, 0) == 0) return prefix + std::string("...");
  return message;
}

// What else runs the form's input step and calculation between presses: the chart, over
// every closing, and the target ratio's trial of a value. Returns what it did, for the log.
std::string runtool(std::mt19937& random, HWND dialog, const formstate& form,
                    const formmaker& maker) {
  if (pick(random, 2) == 0) {
    maker.apply(dialog, form);
    static chartfigures figures;
    workoutchart(dialog, &figures);
    return "the chart";
  }
  press(dialog, form, maker);
  const solvedinput inputs[] = {solvedinput::chamber, solvedinput::dome,
                                solvedinput::gasketthickness, solvedinput::pistonheight};
  float ratio = 0.0f;
  float value = static_cast<float>(pick(random, 200)) - 50.0f;
  staticratiowith(inputs[pick(random, 4)], value, &ratio);
  return "a press, then a target ratio's trial";
}

HWND newform() {
  return CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, ignoreeverything, 0);
}

TEST(freshpress, afteranyhistorythesameboxasafreshprogram) {
  useinmemorybackend();
  std::mt19937 random(seed);
  formmaker maker(random);
  std::map<std::string, int> outcomes;
  for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
    // A run of the program: presses on forms each a little changed from the one before.
    quantities = {};
    HWND used = newform();
    ASSERT_NE(used, nullptr);
    formstate form = maker.randomform();
    std::string history;
    for (int n = static_cast<int>(pick(random, longesthistory + 1)); n > 0; --n) {
      std::string done = "a press";
      if (pick(random, 5) == 0)
        done = runtool(random, used, form, maker);
      else
        press(used, form, maker);
      history += "  " + done + " on " + describe(form) + "\n";
      form = pick(random, 4) == 0 ? maker.randomform() : maker.changed(form);
    }
    pressview seen = press(used, form, maker);
    DestroyWindow(used);

    quantities = {};
    HWND fresh = newform();
    ASSERT_NE(fresh, nullptr);
    pressview expected = press(fresh, form, maker);
    DestroyWindow(fresh);

    EXPECT_TRUE(seen == expected) << "the form: " << describe(form) << "\nafter the presses:\n"
                                  << history << "showed\n"
                                  << seen.box << "\ngasket bore \"" << seen.gasketbore
                                  << "\"\na fresh program shows\n"
                                  << expected.box << "\ngasket bore \"" << expected.gasketbore
                                  << "\"";
    ++outcomes[outcomeof(expected.box)];
  }
  std::string summary;
  for (const auto& [outcome, count] : outcomes)
    summary += "; " + outcome + ": " + std::to_string(count);
  std::printf("%d forms%s\n", trials, summary.c_str());
  // The forms must reach every kind of box: a seed that stopped at the bore would pass
  // while testing nothing of the later fields.
  for (const char* outcome :
       {"results, 2 lines", "results, 3 lines", "results, 5 lines", "Invalid gasket thickness",
        "Invalid Connecting Rod Length", "Invalid clearance volume ..."})
    EXPECT_GT(outcomes[outcome], 0) << outcome;
}

}  // namespace
