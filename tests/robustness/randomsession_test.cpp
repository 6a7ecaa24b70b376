// Random operator sessions through the program's own WinMain and WndProc on the in-memory
// dialog: whatever is typed and clicked, in whatever order, every press of calculate
// shows the results or one clear message, and Escape ends the run with exit code 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/quantities.h"
#include "form/ids.h"
#include "form/presets.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"
#include "shell/winmain.h"
#include "tests/robustness/operatortexts.h"
#include "fuzz/pressjudge.h"

namespace {

// Fixed, so a failure replays the same sessions.
constexpr unsigned seed = 20240611;
constexpr int sessioncount = 250;
constexpr int actionspersession = 120;

// Every field the operator can type into; only the enabled ones take text.
std::vector<int> editfields() {
  std::vector<int> fields;
  for (const ownedfield& owned : ownedfields) fields.push_back(owned.field);
  for (int id : {idgasketbore, idgasketthickness, idintakeclose, idrodlength}) fields.push_back(id);
  return fields;
}

std::vector<int> allbuttons() {
  radiobuttonlist radios = radiobuttons();
  std::vector<int> buttons(radios.begin(), radios.end());
  buttons.push_back(idcalculate);
  return buttons;
}

char moduletoken;  // the program's instance handle only has to be distinct

// One run of the program, driven from the idle hook: each time the queue runs dry the
// next random action is done, and each box the program shows is judged at once.
class randomsession {
 public:
  randomsession(std::mt19937& random, std::map<std::string, int>& outcomes)
      : random_(random), outcomes_(outcomes) {}

  void run() {
    quantities = {};  // a fresh start of the program
    memorybackendhooks hooks;
    hooks.messagebox = [this](const shownmessagebox& box) { judge(box); };
    hooks.idle = [this] { return next(); };
    hooks.created = [this](HWND dialog) { dialog_ = dialog; };
    useinmemorybackend(hooks);
    char commandline[] = "";
    int exitcode =
        WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT);
    EXPECT_EQ(exitcode, 0) << log();
    EXPECT_TRUE(escaped_) << "the run ended before Escape\n" << log();
    EXPECT_FALSE(IsWindow(dialog_)) << "Escape left the dialog alive\n" << log();
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
    setdialogbackend(nullptr);
  }

  int presses() const { return presses_; }

 private:
  HWND dialog() const { return dialog_; }

  std::string log() const {
    std::string text = "actions of this session:\n";
    for (const std::string& action : actions_) text += "  " + action + "\n";
    return text;
  }

  void judge(const shownmessagebox& box) {
    boxverdict verdict = judgebox(box, dialog(), before_);
    ++outcomes_[verdict.outcome];
    ++boxes_;
    EXPECT_EQ(verdict.fault, "") << "[" << box.caption << "]\n" << box.text << "\n" << log();
    before_ = snapshotpress(dialog());  // a second box is judged from here
  }

  // A press of calculate or About shows exactly one box; anything else shows none.
  void checkboxcount() {
    if (actions_.empty()) return;
    EXPECT_EQ(boxes_, expectedboxes_) << log();
  }

  bool next() {
    if (escaped_) {
      ADD_FAILURE() << "the program waited for input after Escape\n" << log();
      return false;
    }
    checkboxcount();
    boxes_ = 0;
    expectedboxes_ = 0;
    before_ = snapshotpress(dialog());
    if (static_cast<int>(actions_.size()) == actionspersession) {
      actions_.push_back("key escape");
      escaped_ = true;
      PostMessageA(dialog(), WM_KEYDOWN, VK_ESCAPE, 1);
      return true;
    }
    act();
    return true;
  }

  void act() {
    unsigned roll = pick(random_, 100);
    if (roll < 40) return typesomething();
    if (roll < 78) return clicksomething();
    if (roll < 98) return calculate();
    actions_.push_back("menu about");
    expectedboxes_ = 1;
    senddialogcommand(dialog(), idabout);
  }

  void typesomething() {
    static const std::vector<int> fields = editfields();
    int field = fields[pick(random_, fields.size())];
    while (!IsWindowEnabled(GetDlgItem(dialog(), field)))
      field = fields[pick(random_, fields.size())];
    std::string text = randomfieldtext(random_, field);
    actions_.push_back("type " + std::to_string(field) + " " + text);
    EXPECT_TRUE(typeintocontrol(GetDlgItem(dialog(), field), text.c_str()));
  }

  void clicksomething() {
    static const std::vector<int> buttons = allbuttons();
    int button = buttons[pick(random_, buttons.size())];
    actions_.push_back("click " + std::to_string(button));
    if (button == idcalculate) ++presses_, expectedboxes_ = 1;
    EXPECT_TRUE(clickcontrol(GetDlgItem(dialog(), button)));
  }

  // The three ways an operator presses calculate: the button, Enter, the command itself.
  void calculate() {
    ++presses_;
    expectedboxes_ = 1;
    switch (pick(random_, 3)) {
      case 0:
        actions_.push_back("click 1");
        clickcontrol(GetDlgItem(dialog(), idcalculate));
        break;
      case 1:
        actions_.push_back("key enter");
        PostMessageA(dialog(), WM_KEYDOWN, VK_RETURN, 1);
        break;
      default:
        actions_.push_back("command 1");
        senddialogcommand(dialog(), idcalculate);
        break;
    }
  }

  std::mt19937& random_;
  std::map<std::string, int>& outcomes_;
  HWND dialog_ = nullptr;
  std::vector<std::string> actions_;
  presssnapshot before_;
  int boxes_ = 0;
  int expectedboxes_ = 0;
  bool escaped_ = false;
  int presses_ = 0;
};

TEST(randomsessions, everyboxkeepsthepromise) {
  std::mt19937 random(seed);
  std::map<std::string, int> outcomes;
  int presses = 0;
  for (int session = 0; session < sessioncount && !HasFailure(); ++session) {
    SCOPED_TRACE("session " + std::to_string(session));
    randomsession run(random, outcomes);
    run.run();
    presses += run.presses();
  }
  std::string summary;
  for (const auto& [outcome, count] : outcomes)
    summary += "; " + outcome + ": " + std::to_string(count);
  std::printf("%d sessions, %d presses of calculate%s\n", sessioncount, presses, summary.c_str());
}

}  // namespace
