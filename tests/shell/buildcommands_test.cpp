// The whole program with builds, on the in-memory dialog and a real file system: what is
// saved opens as the same form and calculates the same, a file that is no build changes
// nothing, a failed save loses nothing, and leaving a changed build asks first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/quantities.h"
#include "form/build.h"
#include "form/ids.h"
#include "form/presets.h"
#include "shell/winmain.h"
#include "tests/shell/scratchfolder.h"
#include "user32/backend.h"
#include "user32/kernel32/commandline.h"
#include "user32/resourcescript/dialogtemplate.h"
#include "user32/memory/memorybackend.h"
#include "user32/window.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

// What the operator sees of the form: every control's text, check and enabling.
std::string formstate(HWND dialog) {
  // An enabled edit 800 holding 30 reads "800[30] ", a disabled one "800[30]d ", and a checked
  // button has a c after its bracket. Two forms can so be compared as plain strings, and a failure
  // prints the control that differs.
  std::string state;
  for (HWND control : dialog->children)
    state += std::to_string(control->id) + "[" + control->text + "]" +
             (control->checked ? "c" : "") + (control->enabled ? "" : "d") + " ";
  return state;
}

// GetWindowTextA cuts what does not fit, so at most 255 bytes of the caption come back.
std::string captionof(HWND dialog) {
  char text[256];
  GetWindowTextA(dialog, text, sizeof text);
  return text;
}

// One run of the program on the in-memory dialog: each step runs when the loop waits for
// input, file dialogs and boxes with a choice take the answers queued for them, and every
// box shown is kept. The run ends when the steps do (the dialog then closed if still open).
class programrun {
 public:
  using step = std::function<void(HWND)>;
  // One step is taken per idle call and runs to its end, with the boxes and file dialogs it opens
  // answered inside it. Input that a step posts is handled after the step returns, so its effect
  // shows in the next step or after the run.
  std::deque<step> steps;
  std::deque<std::string> files;  // a file dialog's answers; "" cancels
  // Taken in the order the questions come up; one answer too few gives 0, which is no button's id,
  // and one too many fails the run at its end.
  std::deque<int> answers;        // a box's buttons pressed
  std::vector<shownmessagebox> boxes;
  HWND dialog = nullptr;
  bool closed = false;  // the program destroyed its dialog

  // Runs the whole program inside the call to WinMain: the hooks are set first, the steps run from
  // the idle hook, and the results are read afterwards from boxes, requests and closed. A null
  // argument means none was given, while "" is passed on as a second, empty argument, which is how
  // the emptyname case reaches the program.
  void run(const char* commandargument = nullptr) {
    // The engine's record is global and would otherwise carry the last run's figures into this
    // one.
    quantities = {};  // a fresh start of the program
    const char* argv[] = {"compcalc", commandargument};
    setcommandline(commandargument != nullptr ? 2 : 1, argv);
    memorybackendhooks hooks;
    hooks.created = [this](HWND created) { dialog = created; };
    hooks.messagebox = [this](const shownmessagebox& box) { boxes.push_back(box); };
    hooks.answer = [this](const shownmessagebox&) { return take(&answers, 0); };
    hooks.choosefile = [this](const filedialogrequest& request, std::string* chosen) {
      // Noted before the answer is looked up, so a dialog that is then cancelled is counted as
      // well.
      requests.push_back(request);
      *chosen = take(&files, std::string());
      return !chosen->empty();
    };
    hooks.idle = [this] {
      // False ends the wait for input and with it the message loop, so a run whose steps are used
      // up returns even when the dialog is still open.
      if (steps.empty()) return false;
      step next = steps.front();
      // Removed before it is run: should the program wait for input again while the step is at
      // work, it gets the following step and not this one a second time.
      steps.pop_front();
      next(dialog);
      return true;
    };
    useinmemorybackend(hooks);
    char commandline[] = "";
    EXPECT_EQ(
        WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT),
        0);
    // Has to be read before the clean-up on the next line, which destroys a dialog the program
    // left open and would make every run look closed.
    closed = !IsWindow(dialog);
    if (!closed) DestroyWindow(dialog);
    // The hooks hold this object's address, so the backend is taken out before the object can go.
    // It comes after DestroyWindow, which still needs a backend to report to.
    setdialogbackend(nullptr);
    // A leftover answer means that a dialog the test counted on did not open, which the other
    // checks might not notice.
    EXPECT_TRUE(files.empty()) << "a file dialog answer was left over";
    EXPECT_TRUE(answers.empty()) << "a box answer was left over";
  }

  std::vector<std::string> boxtexts() const {
    std::vector<std::string> texts;
    for (const shownmessagebox& box : boxes) texts.push_back("[" + box.caption + "] " + box.text);
    return texts;
  }
  std::vector<filedialogrequest> requests;

 private:
  // T is deduced from both arguments, so the fallback must have the queue's exact element type:
  // std::string() works for files where a bare "" would not compile.
  template <typename T>
  static T take(std::deque<T>* queue, T otherwise) {
    if (queue->empty()) return otherwise;
    T next = queue->front();
    queue->pop_front();
    return next;
  }
};

void command(HWND dialog, int id) {
  senddialogcommand(dialog, id);
}
void click(HWND dialog, int id) {
  clickcontrol(GetDlgItem(dialog, id));
}
void type(HWND dialog, int id, const char* text) {
  typeintocontrol(GetDlgItem(dialog, id), text);
}

// ---- The settings and the form ------------------------------------------------------------

// A build is the whole form: every radio button is one choice of one setting, within the
// range that setting's CheckRadioButton takes, every edit one text; a preset is named by
// its caption ("85cc" for "85cc (TC)"), so the file reads as the form does.
TEST(buildsettings, CoverEveryButtonAndFieldOfTheFormOnce) {
  useinmemorybackend();
  const dialogtemplate* form = finddialogtemplate(iddialog);
  ASSERT_NE(form, nullptr);
  for (const controltemplate& control : form->controls) {
    // Counts the settings that claim this control. An edit or a radio button must end at 1: 0
    // would mean its state is lost on saving, 2 that two settings compete for it. Labels, push
    // buttons and the rest must stay at 0.
    int found = 0;
    for (const buildsetting& setting : buildsettings) {
      if (control.kind == controlkind::edit && setting.kind == settingkind::text &&
          setting.firstid == control.id)
        ++found;
      for (int i = 0; i < setting.choicecount; ++i) {
        const buildchoice& choice = setting.choices[i];
        if (control.kind != controlkind::radiobutton || choice.button != control.id) continue;
        ++found;
        // CheckRadioButton clears the buttons from firstid to lastid and checks one of them, so a
        // choice outside that range could stay checked beside another.
        EXPECT_GE(control.id, setting.firstid) << control.caption;
        EXPECT_LE(control.id, setting.lastid) << control.caption;
        // "Other:" and the like are named by what they are; the rest by their caption,
        // in lower case, up to a note in parentheses.
        bool preset = control.caption.find(':') == std::string::npos;
        // Without a " (" find gives npos, and substr then keeps the whole caption.
        std::string caption = control.caption.substr(0, control.caption.find(" ("));
        // tolower is undefined for negative values, which a plain char above 127 can be, hence the
        // cast to unsigned char.
        for (char& c : caption) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool named = caption == choice.name;
        EXPECT_TRUE(!preset || named) << control.caption << " is named " << choice.name;
      }
    }
    bool kept = control.kind == controlkind::edit || control.kind == controlkind::radiobutton;
    EXPECT_EQ(found, kept ? 1 : 0) << "control " << control.id << " " << control.caption;
  }
}

// ---- Round trips ------------------------------------------------------------------------

// An operator's form: the buttons clicked, the texts typed (into disabled fields too, as
// a field keeps its text when its button is left), and the buttons clicked after.
struct formcase {
  std::string name;
  std::vector<int> clicks;
  std::vector<std::pair<int, std::string>> texts;
  std::vector<int> laterclicks;
};
void PrintTo(const formcase& c, std::ostream* out) {
  *out << c.name;
}

// Feeds both the round trip and the new build tests. The names become test names, so they are kept
// to letters, digits and underscores.
std::vector<formcase> formcases() {
  std::vector<formcase> cases;
  // Every button of the form, alone and with the worked example around it, so each choice
  // with its owned field's text is saved and opened.
  for (int button : radiobuttons()) {
    formcase c{"button" + std::to_string(button), {}, {}, {}};
    // The hundreds of an id tell its group: for button 204 an example button in the 200s is left
    // out, since only one button of a group can be chosen, and those in other hundreds are
    // clicked.
    for (int other : {idbore3875, idstroke4250, iddomevolume, idchamber85})
      if (other / 100 != button / 100) c.clicks.push_back(other);
    c.clicks.push_back(button);
    // Adds a text just for a button that owns a field; for the others the intake closing below is
    // the one text typed.
    for (const ownedfield& owned : ownedfields)
      if (owned.button == button) c.texts.push_back({owned.field, "5"});
    c.texts.push_back({idintakeclose, "30"});
    cases.push_back(c);
  }
  // Texts an operator may leave in fields, the disabled ones too, byte for byte.
  const std::pair<const char*, std::string> texts[] = {
      {"blanks", "  3.9  "},
      {"quotes", "\"3\" \\ #x="},
      {"latin1", "3,9\xb0\xe9"},
      {"controls", "\t\x01\x7f"},
      {"empty", ""},
      {"full", std::string(64, '9')},
      {"exponent", "3.9e0"},
  };
  // Each text goes into all eleven fields at once. The "full" one is 64 characters, the most a
  // build holds for one text; a test further down shows that 65 are refused.
  for (const auto& text : texts) {
    formcase c{std::string("text_") + text.first,
               {idboreother, idstroke3125, idinchdownvolume, idchamberother, idheightabove},
               {},
               {}};
    for (int field : {idborefield, idstrokefield, iddomefield, idinchdownfield, idchamberfield,
                      idheightbelowfield, idheightabovefield, idgasketbore, idgasketthickness,
                      idintakeclose, idrodlength})
      c.texts.push_back({field, text.second});
    cases.push_back(c);
  }
  // Fields typed into while enabled, then disabled by another choice: kept and saved.
  cases.push_back({"disabledtexts",
                   {idboreother, idinchdownvolume, idheightbelow},
                   {{idborefield, "3.9"}, {idinchdownfield, "190"}, {idheightbelowfield, ".01"}},
                   {idbore3498, iddomevolume, idheightzero}});
  return cases;
}

// The framework makes a new fixture for each case, so every case starts with a scratch folder of
// its own and cannot read a file saved by another.
class roundtrip : public testing::TestWithParam<formcase> {
 protected:
  scratchfolder scratch;
};

// Two runs that have just the file in common. The first fills in the form, calculates, notes its
// state and saves; the second opens the file, notes the state and calculates. Equal states cover
// texts, checks and enabling, and equal boxes show that nothing the calculation uses was lost.
TEST_P(roundtrip, OpensAsTheFormThatWasSavedAndCalculatesAlike) {
  const std::string file = scratch.file("build.ccbuild").string();
  std::string saved, results;
  programrun first;
  first.steps.push_back([&](HWND dialog) {
    for (int id : GetParam().clicks) click(dialog, id);
    for (const auto& text : GetParam().texts) {
      // A field typed into while its button is chosen, then left as the form has it.
      HWND field = GetDlgItem(dialog, text.first);
      // The enabling is put back after typing, so that the saved state has the fields enabled as
      // the buttons left them and not as the typing needed them.
      bool enabled = IsWindowEnabled(field);
      EnableWindow(field, TRUE);
      type(dialog, text.first, text.second.c_str());
      EnableWindow(field, enabled);
    }
    for (int id : GetParam().laterclicks) click(dialog, id);
    command(dialog, idcalculate);
    // Noted before the save, so the comparison is with the form as it was handed to the save.
    saved = formstate(dialog);
    command(dialog, idsavebuildas);
  });
  first.files.push_back(file);
  first.run();
  ASSERT_EQ(first.boxes.size(), 1u) << "one calculation, a save without a message";
  results = first.boxes[0].text;

  programrun second;
  second.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  std::string opened;
  // Opening has a step to itself and ends in no box, so the one box expected of this run is the
  // calculation's.
  second.steps.push_back([&](HWND dialog) {
    opened = formstate(dialog);
    command(dialog, idcalculate);
  });
  second.files.push_back(file);
  second.run();
  EXPECT_EQ(opened, saved);
  ASSERT_EQ(second.boxes.size(), 1u) << second.boxtexts()[0];
  EXPECT_EQ(second.boxes[0].caption, first.boxes[0].caption);
  EXPECT_EQ(second.boxes[0].text, results);
}

INSTANTIATE_TEST_SUITE_P(forms, roundtrip, testing::ValuesIn(formcases()),
                         [](const auto& info) { return info.param.name; });

// ---- A new build ---------------------------------------------------------------------------

// Whatever the form held, a new build is the form exactly as the program starts it, under
// the program's title, and calculates as a fresh start does.
class newbuild : public testing::TestWithParam<formcase> {};

// The fresh run gives the reference: the starting form, and the result of one click and a
// calculation on it. The second run spoils the form first, asks for a new build, and repeats the
// same click and calculation, so the two results can be compared directly.
TEST_P(newbuild, IsTheFormAsTheProgramStartsIt) {
  std::string start, startresults, renewed, caption;
  programrun fresh;
  fresh.steps.push_back([&](HWND dialog) {
    start = formstate(dialog);
    click(dialog, idboreother);
    command(dialog, idcalculate);
  });
  fresh.run();
  ASSERT_EQ(fresh.boxes.size(), 1u);
  startresults = fresh.boxes[0].text;

  programrun changed;
  changed.steps.push_back([&](HWND dialog) {
    for (int id : GetParam().clicks) click(dialog, id);
    for (const auto& text : GetParam().texts) {
      HWND field = GetDlgItem(dialog, text.first);
      // Left enabled here, unlike in the round trip: a new build has to restore the enabling too,
      // and the comparison with the starting form would show a field that stayed enabled.
      EnableWindow(field, TRUE);
      type(dialog, text.first, text.second.c_str());
    }
    for (int id : GetParam().laterclicks) click(dialog, id);
    command(dialog, idcalculate);
    // Gives the window a build's title although no build is open, so that the check below fails if
    // the new build leaves the title alone.
    SetWindowTextA(dialog, "other.ccbuild - " programtitle);
    command(dialog, idnewbuild);
    renewed = formstate(dialog);
    caption = captionof(dialog);
    click(dialog, idboreother);
    command(dialog, idcalculate);
  });
  changed.run();
  EXPECT_EQ(renewed, start);
  EXPECT_EQ(caption, programtitle);
  // One box for each calculation. A question before the new build would make three; none is due,
  // as the changed form belongs to no open build.
  ASSERT_EQ(changed.boxes.size(), 2u);
  EXPECT_EQ(changed.boxes[1].text, startresults);
}

INSTANTIATE_TEST_SUITE_P(forms, newbuild, testing::ValuesIn(formcases()),
                         [](const auto& info) { return info.param.name; });

// ---- Opening ------------------------------------------------------------------------------

class buildfiles : public testing::Test {
 protected:
  std::string path(const char* name) { return scratch.file(name).string(); }
  scratchfolder scratch;
};

const std::string header = "Engine Compression Calculator build, format 1\n";

TEST_F(buildfiles, OpeningChecksButtonsWithoutWritingTheirLinkedTexts) {
  // The file gives the gasket bore and an empty rod length along with the preset buttons. Had the
  // buttons been pressed to open it, their linked texts could have replaced these two.
  writefile(
      scratch.file("evo.ccbuild"),
      header + "bore = 3.875\nstroke = 4.250\ngasket.bore = \"4.000\"\ncam.rodlength = \"\"\n");
  programrun run;
  std::string gasket, rod;
  run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  run.steps.push_back([&](HWND dialog) {
    gasket = GetDlgItem(dialog, idgasketbore)->text;
    rod = GetDlgItem(dialog, idrodlength)->text;
    EXPECT_EQ(IsDlgButtonChecked(dialog, idbore3875), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, idstroke4250), BST_CHECKED);
    EXPECT_EQ(captionof(dialog), "evo.ccbuild - Engine Compression Calculator");
  });
  run.files.push_back(path("evo.ccbuild"));
  run.run();
  EXPECT_EQ(gasket, "4.000");
  EXPECT_EQ(rod, "");
  EXPECT_TRUE(run.boxes.empty());
}

struct badfilecase {
  std::string name;
  std::string contents;  // "(folder)": a folder by the name; "(none)": no file at all
  std::string message;
};
void PrintTo(const badfilecase& c, std::ostream* out) {
  *out << c.name;
}

// In lastlinebad two good settings come before the bad one, so a reader that applied lines as it
// went would alter the form before failing. In toolarge the 65536 filler characters and the 46 of
// the header make 65582, just over the limit.
const badfilecase badfilecases[] = {
    {"missing", "(none)", "could not open bad.ccbuild: no such file or folder"},
    {"folder", "(folder)", "could not open bad.ccbuild: it is a folder"},
    {"empty", "", "could not open bad.ccbuild: line 1: not a build of this program"},
    {"newer", "Engine Compression Calculator build, format 7\n",
     "could not open bad.ccbuild: line 1: a build of format 7, newer than this program reads "
     "(format 1)"},
    {"lastlinebad", header + "bore = 3.875\nstroke = 4.250\ncam.rodlength = 7.440\n",
     "could not open bad.ccbuild: line 4: the text of cam.rodlength must be in double quotes"},
    {"toolarge", header + std::string(64 * 1024, '#'),
     "could not open bad.ccbuild: it is larger than 64 KiB"},
};

class badfile : public buildfiles, public testing::WithParamInterface<badfilecase> {};

// Opens a good build and changes it before trying the bad one, so there is a form, a title and an
// unsaved change to lose. The boxes come in a fixed order: first the question, answered No, then
// the error.
TEST_P(badfile, IsRefusedInAnErrorBoxAndChangesNothing) {
  if (GetParam().contents == "(folder)")
    std::filesystem::create_directory(scratch.file("bad.ccbuild"));
  else if (GetParam().contents != "(none)")
    writefile(scratch.file("bad.ccbuild"), GetParam().contents);
  writefile(scratch.file("good.ccbuild"), header + "bore = 4.125\ncam.intakeclose = \"44\"\n");
  programrun run;
  std::string before, after, captionafter;
  run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  run.steps.push_back([&](HWND dialog) {
    click(dialog, idchamber78);  // changed since it was opened
    before = formstate(dialog);
    command(dialog, idopenbuild);  // asks first: No
    after = formstate(dialog);
    captionafter = captionof(dialog);
  });
  // Used in this order: the good file by the first step, the bad one by the second, after the
  // question has been answered.
  run.files = {path("good.ccbuild"), path("bad.ccbuild")};
  run.answers = {IDNO};
  run.run();
  EXPECT_EQ(after, before);
  EXPECT_EQ(captionafter, "good.ccbuild - Engine Compression Calculator");
  ASSERT_EQ(run.boxes.size(), 2u);
  EXPECT_EQ(run.boxes[1].caption, "Error");
  // MB_OK is 0, so an exact match means the error icon with a single OK button and no other flag.
  EXPECT_EQ(run.boxes[1].type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(run.boxes[1].text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(files, badfile, testing::ValuesIn(badfilecases),
                         [](const auto& info) { return info.param.name; });

// ---- Saving ---------------------------------------------------------------------------------

TEST_F(buildfiles, ABuildOpenedChangedAndSavedAgainHoldsTheChangeAndNothingIsLeftBeside) {
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\n");
  programrun run;
  run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  run.steps.push_back([](HWND dialog) {
    click(dialog, idbore4125);
    command(dialog, idsavebuild);  // no dialog: the open build is saved
  });
  run.files.push_back(path("evo.ccbuild"));
  run.run();
  EXPECT_TRUE(run.boxes.empty());
  ASSERT_EQ(run.requests.size(), 1u) << "only the Open dialog";
  std::string saved = filecontents(scratch.file("evo.ccbuild"));
  // The line breaks on both sides make this match a whole line; the header before it supplies the
  // first one.
  EXPECT_NE(saved.find("\nbore = 4.125\n"), std::string::npos) << saved;
  // One name in the folder shows that the save left no temporary file or backup next to the build.
  EXPECT_EQ(foldernames(scratch.path()), "evo.ccbuild");
}

TEST_F(buildfiles, SaveWithNoBuildOpenAsksForANameAndSaveAsProposesTheOpenOne) {
  programrun run;
  run.steps.push_back([](HWND dialog) { command(dialog, idsavebuild); });
  run.steps.push_back([](HWND dialog) { command(dialog, idsavebuildas); });
  // The first save is given a name and makes that build the open one, so Save As then proposes its
  // path. The empty second answer cancels, and the folder is left with one file.
  run.files = {path("first.ccbuild"), ""};
  run.run();
  ASSERT_EQ(run.requests.size(), 2u);
  EXPECT_TRUE(run.requests[0].save);
  EXPECT_EQ(run.requests[0].proposed, "");
  EXPECT_EQ(run.requests[0].defaultextension, L"ccbuild");
  EXPECT_TRUE(run.requests[0].confirmoverwrite);
  EXPECT_EQ(run.requests[1].proposed, path("first.ccbuild"));
  EXPECT_EQ(foldernames(scratch.path()), "first.ccbuild");
}

struct savefailurecase {
  std::string name;
  // A function and not a fixed path, because the scratch folder comes into being with the test,
  // long after the table.
  std::function<std::string(scratchfolder&)> target;  // makes the trouble, gives the path
  std::string message;
};
void PrintTo(const savefailurecase& c, std::ostream* out) {
  *out << c.name;
}

const savefailurecase savefailurecases[] = {
    {"folderintheway",
     [](scratchfolder& s) {
       std::filesystem::create_directory(s.file("new.ccbuild"));
       return s.file("new.ccbuild").string();
     },
     "could not save new.ccbuild: a folder is in the way"},
    {"missingfolder", [](scratchfolder& s) { return s.file("gone/new.ccbuild").string(); },
     "could not save new.ccbuild: no such file or folder"},
    // Root may write anywhere, but not make files in sysfs.
    {"nopermission",
     [](scratchfolder& s) {
       if (geteuid() == 0) return std::string("/sys/new.ccbuild");
       std::filesystem::create_directory(s.file("locked"));
       // Read and execute without write: the folder can be entered and searched, but no file can
       // be made in it.
       std::filesystem::permissions(s.file("locked"), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
       return s.file("locked/new.ccbuild").string();
     },
     "could not save new.ccbuild: permission denied"},
    // Root too: the file's own rights decide.
    {"readonly",
     [](scratchfolder& s) {
       writefile(s.file("new.ccbuild"), header);
       // The folder itself stays writable, so its rights would not stop a save that puts a new
       // file in the old one's place.
       std::filesystem::permissions(s.file("new.ccbuild"), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read);
       return s.file("new.ccbuild").string();
     },
     "could not save new.ccbuild: the file is read-only"},
};

class savefailure : public buildfiles, public testing::WithParamInterface<savefailurecase> {};

// Opens evo, changes it and fails to save it elsewhere. The exit that follows is a probe: its
// question shows that the change still counts as unsaved and that the open build is still evo, and
// Cancel keeps the dialog alive for the check at the end.
TEST_P(savefailure, IsToldAndTheOpenBuildStaysAsItWas) {
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\n");
  const std::string before = filecontents(scratch.file("evo.ccbuild"));
  // The obstacle is set up before the run, so the program meets it when it saves.
  std::string target = GetParam().target(scratch);
  programrun run;
  std::string captionafter;
  run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  run.steps.push_back([&](HWND dialog) {
    click(dialog, idbore4125);
    command(dialog, idsavebuildas);
    captionafter = captionof(dialog);
    command(dialog, idexit);  // still changed since evo was opened: asks, Cancel
  });
  run.files = {path("evo.ccbuild"), target};
  run.answers = {IDCANCEL};
  run.run();
  ASSERT_EQ(run.boxes.size(), 2u);
  EXPECT_EQ(run.boxes[0].caption, "Error");
  EXPECT_EQ(run.boxes[0].text, GetParam().message);
  EXPECT_EQ(run.boxes[1].text, "Save changes to evo.ccbuild?") << "the open build is still evo";
  EXPECT_EQ(captionafter, "evo.ccbuild - Engine Compression Calculator");
  EXPECT_FALSE(run.closed);
  // Compared byte for byte: a save that fails at another path must not have touched the file that
  // is open.
  EXPECT_EQ(filecontents(scratch.file("evo.ccbuild")), before);
}

INSTANTIATE_TEST_SUITE_P(targets, savefailure, testing::ValuesIn(savefailurecases),
                         [](const auto& info) { return info.param.name; });

// ---- Leaving --------------------------------------------------------------------------------

struct leavingcase {
  std::string name;
  // Must be the last step. Escape and the close box are posted, and the program handles them once
  // the step has returned and before it next runs out of input, so the run does not end first.
  std::function<void(HWND)> leave;
  std::vector<int> answers;  // to the question, in order
  bool asked;
  bool left;
  bool saved;
};
void PrintTo(const leavingcase& c, std::ostream* out) {
  *out << c.name;
}

void pressescape(HWND dialog) {
  postoperatorinput(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
}
void closebox(HWND dialog) {
  // The message a click on the title bar's close box results in, so the program's own handling of
  // it is tested.
  postoperatorinput(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}
void fileexit(HWND dialog) {
  command(dialog, idexit);
}

// Yes saves and leaves, No leaves without saving, and Cancel does neither, by whichever way the
// operator leaves.
const leavingcase leavingcases[] = {
    {"escapeyes", pressescape, {IDYES}, true, true, true},
    {"escapeno", pressescape, {IDNO}, true, true, false},
    {"escapecancel", pressescape, {IDCANCEL}, true, false, false},
    {"closeboxyes", closebox, {IDYES}, true, true, true},
    {"closeboxcancel", closebox, {IDCANCEL}, true, false, false},
    {"fileexitno", fileexit, {IDNO}, true, true, false},
    {"fileexitcancel", fileexit, {IDCANCEL}, true, false, false},
};

class leaving : public buildfiles, public testing::WithParamInterface<leavingcase> {};

TEST_P(leaving, AChangedBuildAsksToSaveFirst) {
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\n");
  programrun run;
  run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  run.steps.push_back([](HWND dialog) { type(dialog, idintakeclose, "33"); });
  run.steps.push_back(GetParam().leave);
  run.files.push_back(path("evo.ccbuild"));
  run.answers.assign(GetParam().answers.begin(), GetParam().answers.end());
  run.run();
  ASSERT_EQ(run.boxes.size(), GetParam().asked ? 1u : 0u);
  if (GetParam().asked) {
    EXPECT_EQ(run.boxes[0].caption, programtitle);
    EXPECT_EQ(run.boxes[0].text, "Save changes to evo.ccbuild?");
    EXPECT_EQ(run.boxes[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONWARNING));
  }
  EXPECT_EQ(run.closed, GetParam().left);
  // The file starts with nothing but a bore, so a quoted 33 can be there only if the typed intake
  // closing was saved.
  bool saved = filecontents(scratch.file("evo.ccbuild")).find("\"33\"") != std::string::npos;
  EXPECT_EQ(saved, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(ways, leaving, testing::ValuesIn(leavingcases),
                         [](const auto& info) { return info.param.name; });

// The two sides of the rule: without a build even a changed form is left without a question, and
// with a build open an unchanged form is too. The loop value is printed to tell which side failed.
TEST_F(buildfiles, AnUnchangedBuildOrNoBuildLeavesAtOnce) {
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\n");
  for (bool open : {false, true}) {
    programrun run;
    if (open) run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
    if (open) run.files.push_back(path("evo.ccbuild"));
    run.steps.push_back([open](HWND dialog) {
      if (!open) click(dialog, idbore3875);  // a change, but to no build
      pressescape(dialog);
    });
    run.run();
    EXPECT_TRUE(run.boxes.empty()) << open;
    EXPECT_TRUE(run.closed) << open;
  }
}

TEST_F(buildfiles, AFailedSaveOnYesStays) {
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\n");
  programrun run;
  run.steps.push_back([](HWND dialog) { command(dialog, idopenbuild); });
  run.steps.push_back([](HWND dialog) {
    // Set by message and not typed: 65 characters are one more than a build holds, so the save
    // must fail. The temporary string lives until SendMessageA has returned.
    SendMessageA(GetDlgItem(dialog, idintakeclose), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(std::string(65, '3').c_str()));
    pressescape(dialog);
  });
  run.files.push_back(path("evo.ccbuild"));
  run.answers = {IDYES};
  run.run();
  // Yes leads to leaving only if the save works. Here the question is followed by the error box,
  // and the dialog stays with the text still in it.
  EXPECT_FALSE(run.closed);
  ASSERT_EQ(run.boxes.size(), 2u);
  EXPECT_EQ(run.boxes[1].text,
            "could not save evo.ccbuild: the text of cam.intakeclose is longer than the 64 "
            "characters a build holds");
}

// ---- The command line ---------------------------------------------------------------------

TEST_F(buildfiles, TheBuildNamedOnTheCommandLineIsOpenAtStart) {
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\nheight = above\n");
  programrun run;
  std::string state, title;
  // This first step already finds the build open, so the file was read before the program began to
  // wait for input.
  run.steps.push_back([&](HWND dialog) {
    EXPECT_EQ(IsDlgButtonChecked(dialog, idbore3875), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, idheightabove), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, idheightzero), BST_UNCHECKED);
    // Nobody clicked the button here, so opening has to enable the field that goes with it as a
    // click would.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, idheightabovefield)));
    title = captionof(dialog);
  });
  std::string file = path("evo.ccbuild");
  run.run(file.c_str());
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(title, "evo.ccbuild - Engine Compression Calculator");
}

// Every name is shown whole, in its own characters, and every message says what it names.
struct namedcase {
  std::string name;
  std::function<std::string(scratchfolder&)> target;  // makes the file, gives the path
  std::string message;                                // "": opens, and this is the caption
  std::string caption;
};
void PrintTo(const namedcase& c, std::ostream* out) {
  *out << c.name;
}

const std::string chinese = "\xe5\xbc\x95\xe6\x93\x8e";  // two characters outside Latin-1
// Eighty two-byte characters and the 8 of ".ccbuild" make 168 bytes, within the 255 that common
// file systems allow for a name.
const std::string longname = [] {
  std::string name;
  for (int i = 0; i < 80; ++i) name += "\xc3\xa9";
  return name + ".ccbuild";
}();

const namedcase namedcases[] = {
    {"outsidelatin1",
     [](scratchfolder& s) {
       writefile(s.file(chinese + ".ccbuild"), header);
       return s.file(chinese + ".ccbuild").string();
     },
     "", chinese + ".ccbuild - Engine Compression Calculator"},
    {"emptyname", [](scratchfolder&) { return std::string(); },
     "could not open: the file's name is empty", ""},
    {"endsinseparator",
     [](scratchfolder& s) {
       std::filesystem::create_directory(s.file("builds"));
       return s.file("builds").string() + "/";
     },
     "could not open builds/: that names a folder, not a file", ""},
    {"linkloop",
     [](scratchfolder& s) {
       // Both targets are relative and so looked up in the links' own folder: loop1 leads to loop2
       // and back. A link may be made before its target exists.
       std::filesystem::create_symlink("loop2", s.file("loop1"));
       std::filesystem::create_symlink("loop1", s.file("loop2"));
       return s.file("loop1").string();
     },
     "could not open loop1: too many levels of symbolic links", ""},
    {"longmessage",
     [](scratchfolder& s) {
       // The number has 200 digits and the message shows just the first of them followed by dots,
       // while the file's name beside it is given in full.
       writefile(s.file(longname),
                 "Engine Compression Calculator build, format " + std::string(200, '7') + "\n");
       return s.file(longname).string();
     },
     "could not open " + longname +
         ": line 1: a build of format 777777777777777777777777..., newer than this program reads "
         "(format 1)",
     ""},
};

class namedfile : public buildfiles, public testing::WithParamInterface<namedcase> {};

// The title is read in the first step, after any error box has been shown. An opened file must
// give its own title and no box; a refused one exactly one box and the plain program title.
TEST_P(namedfile, IsShownByItsWholeName) {
  std::string target = GetParam().target(scratch);
  programrun run;
  std::string title;
  run.steps.push_back([&](HWND dialog) {
    char text[1024];
    GetWindowTextA(dialog, text, sizeof text);
    title = text;
  });
  run.run(target.c_str());
  if (GetParam().message.empty()) {
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(title, GetParam().caption);
    return;
  }
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0].text, GetParam().message);
  EXPECT_EQ(title, programtitle);
}

INSTANTIATE_TEST_SUITE_P(names, namedfile, testing::ValuesIn(namedcases),
                         [](const auto& info) { return info.param.name; });

TEST_F(buildfiles, ADamagedBuildOnTheCommandLineLeavesTheFormAsItStarts) {
  // The repeated line has the same value and is refused all the same. The first bore is valid on
  // its own, so an unchanged form shows that it was not applied before the error was found.
  writefile(scratch.file("evo.ccbuild"), header + "bore = 3.875\nbore = 3.875\n");
  programrun plain, damaged;
  std::string expected, state, title;
  // A run without a file gives the starting form to compare with, so the test does not spell out
  // what that form holds.
  plain.steps.push_back([&](HWND dialog) { expected = formstate(dialog); });
  plain.run();
  damaged.steps.push_back([&](HWND dialog) {
    state = formstate(dialog);
    title = captionof(dialog);
  });
  std::string file = path("evo.ccbuild");
  damaged.run(file.c_str());
  EXPECT_EQ(state, expected);
  EXPECT_EQ(title, programtitle);
  ASSERT_EQ(damaged.boxes.size(), 1u);
  EXPECT_EQ(damaged.boxes[0].text,
            "could not open evo.ccbuild: line 3: bore is set twice (first on line 2)");
}

}  // namespace
