// Random operator sessions through the program's own WinMain and WndProc on the in-memory
// dialog: whatever is typed and clicked, in whatever order, every press of calculate
// shows the results or one clear message, every box of a Tools dialog or of Open and Save
// is one the program has, a build saved and opened again gives back the very form, and
// Escape ends the run with exit code 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/quantities.h"
#include "tests/support/buildjudge.h"
#include "tests/support/scratchfolder.h"
#include "form/ids.h"
#include "form/presets.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"
#include "user32/messageboxbuttons.h"
#include "shell/winmain.h"
#include "tests/formsession/operatortexts.h"
#include "tests/support/pressjudge.h"

namespace {

// Fixed, so a failure replays the same sessions.
constexpr unsigned seed = 20240611;
constexpr int sessioncount = 700;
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

// Each Tools dialog as the operator works it: its menu command, its fields and what to
// type there, its buttons (the first one is the dialog's own, Close among them).
struct tooldialog {
  int command;
  std::vector<int> fields;
  std::vector<int> buttons;
};
const tooldialog tooldialogs[] = {
    {idintaketool, {idintakeduration, idintakecenterline}, {idintakeworkout, idintakeuse, idclose}},
    {idtargettool,
     {idtargetratio},
     {idsolvechamber, idsolvedome, idsolvegasket, idsolveheight, idtargetsolve, idtargetuse,
      idclose}},
    {idaltitudetool, {idelevation}, {idaltitudeworkout, idclose}},
    {idcharttool, {}, {idcopytable, idclose}},
    {idmetrictool,
     {idmetricbore, idmetricstroke, idmetricrod, idmetricheight, idmetricgasketbore,
      idmetricthickness},
     {idmetricuse, idmetricbelow, idmetricabove, idclose}},
    {idsheettool, {}, {idsheetcopy, idsheetsavehtml, idclose}},
    {idcomparetool,
     {},
     {idcompareadd, idcompareremove, idcomparecopy, idcomparechoose1, idcomparechoose2,
      idcomparechoose3, idclose}},
};
const char* const tooltexts[] = {"250", "108", "280", "112", "10.5", "9",  "4600", "0",
                                 "-500", "x",  "",    "1e39", "14.5", "1", "99999", ".5",
                                 "98.425", "101.6", "0.762", "1.016", "188.976"};

// The build commands an operator chooses from the File menu.
const int buildcommands[] = {idnewbuild, idopenbuild, idsavebuild, idsavebuildas};

// Where the first difference between two forms is, for a failure's message.
std::string formdifference(const std::vector<controlstate>& was,
                           const std::vector<controlstate>& is) {
  if (was.size() != is.size()) return "a different number of controls";
  for (std::size_t i = 0; i < was.size(); ++i)
    if (!(was[i] == is[i]))
      return "control " + std::to_string(was[i].id) + " was \"" + was[i].text + "\" checked " +
             std::to_string(was[i].checked) + ", is \"" + is[i].text + "\" checked " +
             std::to_string(is[i].checked);
  return "";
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
    resetscratchfolder();
    startbuildwatch(&builds_, scratchfolder(), scratchnames());
    memorybackendhooks hooks;
    hooks.messagebox = [this](const shownmessagebox& box) { judge(box); };
    hooks.answer = [this](const shownmessagebox& box) { return answer(box); };
    hooks.choosefile = [this](const filedialogrequest& request, std::string* path) {
      return choosefile(request, path);
    };
    hooks.idle = [this] { return next(); };
    hooks.created = [this](HWND dialog) { (dialog_ == nullptr ? dialog_ : tool_) = dialog; };
    hooks.destroyed = [this](HWND dialog) { destroyed(dialog); };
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
  int roundtrips() const { return roundtrips_; }

 private:
  HWND dialog() const { return dialog_; }

  std::string log() const {
    std::string text = "actions of this session:\n";
    for (const std::string& action : actions_) text += "  " + action + "\n";
    return text;
  }

  void judge(const shownmessagebox& box) {
    expectfine(checkbuilds(&builds_, dialog(), false));
    bool buildbox = box.owner == dialog() && isbuildbox(box);
    boxverdict verdict = buildbox ? judgebuildbox(&builds_, box, dialog(), before_)
                                  : judgebox(box, dialog(), before_);
    ++outcomes_[verdict.outcome];
    ++boxes_;
    EXPECT_EQ(verdict.fault, "") << "[" << box.caption << "]\n" << box.text << "\n" << log();
    before_ = snapshotpress(dialog());  // a second box is judged from here
  }

  void expectfine(const std::string& fault) { EXPECT_EQ(fault, "") << log(); }

  // A question to save changes: any answer, but No once Escape has been pressed, so the run
  // ends; and in a round trip No, so the form is the one saved.
  int answer(const shownmessagebox& box) {
    int buttons[3];
    int count = messageboxbuttons(box.type, buttons);
    int chosen = escaped_ || roundtripstep_ != 0 ? IDNO : buttons[pick(random_, count)];
    actions_.push_back(std::string("  answer ") + (chosen == IDYES  ? "yes"
                                                   : chosen == IDNO ? "no"
                                                                    : "cancel"));
    buildquestionanswered(&builds_, chosen);
    return chosen;
  }

  // A file dialog: a name of the scratch folder, or now and then Cancel.
  bool choosefile(const filedialogrequest& request, std::string* path) {
    std::string name = roundtripname_;
    if (name.empty() && pick(random_, 6) == 0) {
      actions_.push_back("  cancel");
      return false;
    }
    if (name.empty()) name = scratchnames()[pick(random_, scratchnames().size())];
    actions_.push_back("  file " + name);
    EXPECT_TRUE(scratchpath(name, path));
    expectfine(checkbuilds(&builds_, dialog(), false));
    // Compare Builds reads a build beside the form's, and puts none on the form.
    const bool beside = request.title == L"Add Build";
    if (request.defaultextension == L"html")
      pagefilechosen(&builds_, *path);  // the build sheet's page, where the operator said
    else if (!beside)
      expectfine(buildfilechosen(&builds_, dialog(), request.save, *path));
    return true;
  }

  void destroyed(HWND going) {
    if (going == tool_) tool_ = nullptr;
    if (going != dialog_) return;
    expectfine(checkbuilds(&builds_, dialog(), false));
    expectfine(checkleaving(&builds_, dialog()));
  }

  // A press of calculate or About shows exactly one box; a Tools dialog's button at most
  // one; a build command any (a question, a refusal); anything else none.
  void checkboxcount() {
    if (actions_.empty()) return;
    if (expectedboxes_ == anyboxes) return;
    if (expectedboxes_ == atmostonebox)
      EXPECT_LE(boxes_, 1) << log();
    else
      EXPECT_EQ(boxes_, expectedboxes_) << log();
  }

  bool next() {
    if (escaped_) {
      ADD_FAILURE() << "the program waited for input after Escape\n" << log();
      return false;
    }
    checkboxcount();
    expectfine(checkbuilds(&builds_, dialog(), true));
    boxes_ = 0;
    expectedboxes_ = 0;
    before_ = snapshotpress(dialog());
    if (roundtripstep_ != 0) return roundtrip(), true;
    if (tool_ != nullptr) return worktool(), true;
    if (static_cast<int>(actions_.size()) >= actionspersession) {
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
    if (roll < 36) return typesomething();
    if (roll < 70) return clicksomething();
    if (roll < 86) return calculate();
    if (roll < 90) return opentool();
    if (roll < 95) return buildcommand();
    if (roll < 98) return roundtrip();
    actions_.push_back("menu about");
    expectedboxes_ = 1;
    senddialogcommand(dialog(), idabout);
  }

  // The menu's command is posted, as the menu posts it: the dialog's own loop then runs
  // the actions that follow, on the dialog, until it closes.
  void opentool() {
    const tooldialog& tool = tooldialogs[pick(random_, std::size(tooldialogs))];
    actions_.push_back("menu " + std::to_string(tool.command));
    // The chart works the form out first, so the form's own message or the chart's may
    // come over the form instead of the dialog.
    expectedboxes_ = atmostonebox;
    PostMessageA(dialog(), WM_COMMAND, static_cast<WPARAM>(tool.command), 0);
  }

  const tooldialog& opentooldialog() const {
    for (const tooldialog& tool : tooldialogs)
      if (GetDlgItem(tool_, tool.buttons[0]) != nullptr) return tool;
    return tooldialogs[0];
  }

  void worktool() {
    const tooldialog& tool = opentooldialog();
    expectedboxes_ = atmostonebox;
    unsigned roll = pick(random_, 10);
    if (roll < 5 && !tool.fields.empty()) {
      int field = tool.fields[pick(random_, tool.fields.size())];
      std::string text = tooltexts[pick(random_, std::size(tooltexts))];
      actions_.push_back("  type " + std::to_string(field) + " " + text);
      EXPECT_TRUE(typeintocontrol(GetDlgItem(tool_, field), text.c_str()));
    } else if (roll < 9) {
      // Use stays disabled until there is a figure to use.
      int button = tool.buttons[pick(random_, tool.buttons.size())];
      HWND control = GetDlgItem(tool_, button);
      actions_.push_back("  click " + std::to_string(button));
      // Whether it could be clicked is read before the click, which may disable it.
      const bool enabled = IsWindowEnabled(control) != FALSE;
      EXPECT_EQ(clickcontrol(control), enabled) << log();
    } else {
      actions_.push_back("  key escape");
      PostMessageA(tool_, WM_KEYDOWN, VK_ESCAPE, 1);
    }
  }

  void buildcommand() {
    int command = buildcommands[pick(random_, std::size(buildcommands))];
    actions_.push_back("menu " + std::to_string(command));
    expectedboxes_ = anyboxes;
    PostMessageA(dialog(), WM_COMMAND, static_cast<WPARAM>(command), 0);
  }

  // Saved under a name and opened again from it, the form is what it was: every field's
  // text and every group's choice. Step 1 saves, step 2 opens, step 3 compares.
  void roundtrip() {
    expectedboxes_ = anyboxes;
    if (roundtripstep_ == 0) {
      roundtripname_ = pick(random_, 2) == 0 ? "b.ccbuild" : "evo-new.ccbuild";
      savedform_ = snapshotpress(dialog()).form;
      roundtripstep_ = 1;
      actions_.push_back("menu saveas (a round trip)");
      PostMessageA(dialog(), WM_COMMAND, idsavebuildas, 0);
    } else if (roundtripstep_ == 1) {
      roundtripstep_ = 2;
      actions_.push_back("menu open (the round trip)");
      PostMessageA(dialog(), WM_COMMAND, idopenbuild, 0);
    } else {
      EXPECT_EQ(formdifference(savedform_, snapshotpress(dialog()).form), "")
          << "saved as " << roundtripname_ << " and opened again\n"
          << log();
      ++roundtrips_;
      roundtripstep_ = 0;
      roundtripname_.clear();
      next();
    }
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

  static constexpr int anyboxes = -1;
  static constexpr int atmostonebox = -2;

  std::mt19937& random_;
  std::map<std::string, int>& outcomes_;
  HWND dialog_ = nullptr;
  HWND tool_ = nullptr;  // the Tools dialog open over the form
  buildwatch builds_;
  int roundtripstep_ = 0;
  std::string roundtripname_;
  std::vector<controlstate> savedform_;
  int roundtrips_ = 0;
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
  int roundtrips = 0;
  for (int session = 0; session < sessioncount && !HasFailure(); ++session) {
    SCOPED_TRACE("session " + std::to_string(session));
    randomsession run(random, outcomes);
    run.run();
    presses += run.presses();
    roundtrips += run.roundtrips();
  }
  std::string summary;
  for (const auto& [outcome, count] : outcomes)
    summary += "; " + outcome + ": " + std::to_string(count);
  std::printf("%d sessions, %d presses of calculate, %d builds saved and opened again%s\n",
              sessioncount, presses, roundtrips, summary.c_str());
  // The sessions must have gone where the promises are: a fixed seed that stopped reaching
  // the builds or the Tools dialogs would pass while testing nothing of them.
  EXPECT_GT(roundtrips, 0);
  for (const char* outcome : {"Save changes to ...?", "could not open ...", "could not save ...",
                              "Enter a target ratio from 1.5 to 30",
                              "Enter an elevation from -1000 to 15000 ft",
                              "Enter an intake duration from 180 to 360 degrees",
                              "Enter a dome option, a chamber and the rod length for the chart",
                              "Metric Entry message", "Build Sheet message",
                              "Compare Builds message"})
    EXPECT_GT(outcomes[outcome], 0) << outcome;
}

}  // namespace
