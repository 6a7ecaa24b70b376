// formsession on Linux: the program runs on the in-memory dialog; each time its message
// queue runs dry the next command line is carried out, and message boxes are printed.
#include <cstdio>

#include "shell/formsession/sessionscript.h"
#include "shell/linux/backend.h"
#include "shell/memory/memorybackend.h"
#include "shell/winmain.h"

namespace {

// Passes everything to the in-memory backend, noting the dialog when it is made.
class sessionbackend : public dialogbackend {
 public:
  explicit sessionbackend(dialogbackend* memory) : memory_(memory) {}
  bool created(HWND dialog) override {
    if (!memory_->created(dialog)) return false;
    setsessiondialog(dialog);
    return true;
  }
  void shown(HWND dialog, int showcommand) override { memory_->shown(dialog, showcommand); }
  void changed(HWND window) override { memory_->changed(window); }
  void destroyed(HWND dialog) override { memory_->destroyed(dialog); }
  int messagebox(HWND owner, const char* text, const char* caption, UINT type) override {
    return memory_->messagebox(owner, text, caption, type);
  }
  bool waitforinput() override { return memory_->waitforinput(); }

 private:
  dialogbackend* memory_;
};

char moduletoken;  // the program's instance handle only has to be distinct

}  // namespace

int main() {
  memorybackendhooks hooks;
  hooks.messagebox = [](const shownmessagebox& box) {
    printmessagebox(stdout, box.caption.c_str(), box.text.c_str());
  };
  hooks.idle = [] { return runsessionline(stdin, stdout); };
  useinmemorybackend(hooks);
  sessionbackend backend(currentdialogbackend());
  setdialogbackend(&backend);

  char commandline[] = "";
  int exitcode = WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline,
                         SW_SHOWDEFAULT);
  printsessionend(stdout, exitcode);
  return 0;
}
