// Whole operator sessions from arbitrary bytes: the bytes are a formsession script, played
// through the program's WinMain on the in-memory dialog exactly as formsession plays it,
// boxes with a choice and file dialogs answered from the lines that follow, and every
// message box held to the program's promise. File dialogs and the command line reach only
// the fuzzer's own folder (tests/support/scratchfolder.h), put back as it started before each input,
// and the build commands are held to theirs (tests/support/buildjudge.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/quantities.h"
#include "formsession/sessioncommands.h"
#include "formsession/sessionscript.h"
#include "tests/support/buildjudge.h"
#include "tests/support/fuzztargets.h"
#include "tests/support/pressjudge.h"
#include "tests/support/scratchfolder.h"
#include "shell/winmain.h"
#include "user32/backend.h"
#include "user32/kernel32/commandline.h"
#include "user32/memory/memorybackend.h"
#include "user32/messageboxbuttons.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

// Lines that are comments to formsession and words to the fuzzer:
// "#!failcreate": the next dialog the program makes fails to be created, as when the system
// is out of windows; at the top of a script it is the form itself that fails.
// "#!open NAME", at the top of a script: the program starts with the build NAME of the
// fuzzer's folder on its command line.
const char directivestart[] = "#!";

std::FILE* discardedoutput() {
  static std::FILE* out = std::fopen("/dev/null", "w");
  return out;
}

// The next line, when it is one of the fuzzer's: its word and the rest. Anything else is
// left to be read.
bool takedirective(std::FILE* in, std::string* word, std::string* argument) {
  long at = std::ftell(in);
  char line[80];
  bool taken = std::fgets(line, sizeof line, in) != nullptr &&
               std::strncmp(line, directivestart, sizeof directivestart - 1) == 0 &&
               std::strchr(line, '\n') != nullptr;
  if (!taken) {
    std::fseek(in, at, SEEK_SET);
    return false;
  }
  std::string text(line + sizeof directivestart - 1);
  text.resize(text.find('\n'));
  std::size_t space = text.find(' ');
  *word = text.substr(0, space);
  *argument = space == std::string::npos ? std::string() : text.substr(space + 1);
  return true;
}

// One run of the program over one input, with what its judges need to know.
struct fuzzrun {
  std::FILE* in = nullptr;
  HWND dialog = nullptr;  // the form: the first dialog the program makes
  presssnapshot before;
  buildwatch builds;
  std::string faults;
  bool started = false;  // the program has come to wait for the operator
  bool ending = false;   // the fuzzer itself closes what the input left open

  void note(const std::string& fault, const char* where) {
    if (!fault.empty()) faults += fault + " (" + where + ")\n";
  }

  void messagebox(const shownmessagebox& box) {
    if (dialog != nullptr) note(checkbuilds(&builds, dialog, false), "before a box");
    // A box while the program starts (its command line's build refused) comes after the
    // presets it makes, which no snapshot could see before.
    if (!started) before = snapshotpress(dialog);
    bool overform = dialog != nullptr && box.owner == dialog;
    boxverdict verdict = overform && isbuildbox(box) ? judgebuildbox(&builds, box, dialog, before)
                                                     : judgebox(box, dialog, before);
    if (!verdict.fault.empty())
      faults += verdict.fault + " in [" + box.caption + "] " + box.text + "\n";
    before = snapshotpress(dialog);
  }

  int answer(const shownmessagebox& box) {
    int buttons[3];
    int count = messageboxbuttons(box.type, buttons);
    int button = answermessagebox(in, discardedoutput(), buttons, count);
    buildquestionanswered(&builds, button);
    return button;
  }

  bool choosefile(const filedialogrequest& request, std::string* chosen) {
    std::string answer;
    if (!answerfiledialog(in, discardedoutput(), request.save, &answer)) return false;
    if (!scratchpath(answer, chosen)) return false;  // a name not its own: cancelled
    note(checkbuilds(&builds, dialog, false), "at a file dialog");
    // Compare Builds reads a build beside the form's, and puts none on the form.
    const bool beside = request.title == L"Add Build";
    if (request.defaultextension == L"html")
      pagefilechosen(&builds, *chosen);  // the build sheet's page, where the operator said
    else if (!beside)
      note(buildfilechosen(&builds, dialog, request.save, *chosen), "at a file dialog");
    return true;
  }

  bool idle() {
    started = true;
    if (dialog != nullptr) note(checkbuilds(&builds, dialog, true), "after a command");
    before = snapshotpress(dialog);
    std::string word, argument;
    while (takedirective(in, &word, &argument))
      if (word == "failcreate") failnextdialogcreation();
    return runsessionline(in, discardedoutput());
  }

  // The directives at the top of the script, before the program starts.
  void startwith() {
    const char* arguments[] = {"compcalc", nullptr};
    std::string word, argument, path;
    while (takedirective(in, &word, &argument)) {
      if (word == "failcreate") failnextdialogcreation();
      if (word == "open" && scratchpath(argument, &path)) {
        arguments[1] = path.c_str();
        note(buildfilechosen(&builds, nullptr, false, path), "on the command line");
      }
    }
    setcommandline(arguments[1] == nullptr ? 1 : 2, arguments);
  }

  void created(HWND made) {
    // The Tools dialogs open over the form, as formsession has them.
    if (dialog == nullptr) dialog = made;
    sessiondialogcreated(discardedoutput(), made);
  }

  void destroyed(HWND going) {
    if (going == dialog && !ending) {
      note(checkbuilds(&builds, dialog, false), "as the form closed");
      note(checkleaving(&builds, dialog), "as the form closed");
    }
    sessiondialogclosing(discardedoutput(), going);
  }
};

}  // namespace

std::string fuzzsession(const std::uint8_t* data, std::size_t size) {
  // fmemopen refuses an empty buffer; a closing line feed changes no command.
  std::string script(reinterpret_cast<const char*>(data), size);
  script += '\n';
  fuzzrun run;
  run.in = fmemopen(&script[0], script.size(), "r");
  if (run.in == nullptr) return "could not open the script";

  quantities = {};  // every input is a fresh run of the program
  resetscratchfolder();
  startbuildwatch(&run.builds, scratchfolder(), scratchnames());
  memorybackendhooks hooks;
  hooks.messagebox = [&run](const shownmessagebox& box) { run.messagebox(box); };
  hooks.answer = [&run](const shownmessagebox& box) { return run.answer(box); };
  hooks.choosefile = [&run](const filedialogrequest& request, std::string* chosen) {
    return run.choosefile(request, chosen);
  };
  hooks.idle = [&run] { return run.idle(); };
  hooks.created = [&run](HWND made) { run.created(made); };
  hooks.destroyed = [&run](HWND going) { run.destroyed(going); };
  setsessiondialog(nullptr);
  useinmemorybackend(hooks);
  emptyclipboard();  // every input starts with nothing to paste
  run.startwith();

  char commandline[] = "";
  int exitcode =
      WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT);
  if (exitcode != 0) run.faults += "WinMain returned " + std::to_string(exitcode) + "\n";
  // The script may end with the dialog still open: close it, as the end of the run would.
  run.ending = true;
  if (IsWindow(run.dialog)) DestroyWindow(run.dialog);
  setsessiondialog(nullptr);
  setdialogbackend(nullptr);
  std::fclose(run.in);
  return run.faults;
}
