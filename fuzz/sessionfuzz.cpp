// Whole operator sessions from arbitrary bytes: the bytes are a formsession script, played
// through the program's WinMain on the in-memory dialog exactly as formsession plays it,
// and every message box is held to the program's promise.
#include <cstdio>
#include <string>

#include "engine/quantities.h"
#include "fuzz/fuzztargets.h"
#include "formsession/sessionscript.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"
#include "shell/winmain.h"
#include "fuzz/pressjudge.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

std::FILE* discardedoutput() {
  static std::FILE* out = std::fopen("/dev/null", "w");
  return out;
}

}  // namespace

std::string fuzzsession(const std::uint8_t* data, std::size_t size) {
  // fmemopen refuses an empty buffer; a closing line feed changes no command.
  std::string script(reinterpret_cast<const char*>(data), size);
  script += '\n';
  std::FILE* in = fmemopen(&script[0], script.size(), "r");
  if (in == nullptr) return "could not open the script";

  quantities = {};  // every input is a fresh run of the program
  std::string faults;
  presssnapshot before;
  HWND dialog = nullptr;
  memorybackendhooks hooks;
  hooks.messagebox = [&](const shownmessagebox& box) {
    boxverdict verdict = judgebox(box, dialog, before);
    if (!verdict.fault.empty())
      faults += verdict.fault + " in [" + box.caption + "] " + box.text + "\n";
    before = snapshotpress(dialog);
  };
  hooks.idle = [&] {
    before = snapshotpress(dialog);
    return runsessionline(in, discardedoutput());
  };
  // The first dialog is the form; the Tools dialogs open over it, as formsession has them.
  hooks.created = [&](HWND created) {
    if (dialog == nullptr) dialog = created;
    sessiondialogcreated(discardedoutput(), created);
  };
  hooks.destroyed = [](HWND destroyed) { sessiondialogclosing(discardedoutput(), destroyed); };
  setsessiondialog(nullptr);
  useinmemorybackend(hooks);

  char commandline[] = "";
  int exitcode =
      WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT);
  if (exitcode != 0) faults += "WinMain returned " + std::to_string(exitcode) + "\n";
  // The script may end with the dialog still open: close it, as the end of the run would.
  if (IsWindow(dialog)) DestroyWindow(dialog);
  setsessiondialog(nullptr);
  setdialogbackend(nullptr);
  std::fclose(in);
  return faults;
}
