// The session driver of the Tools tests: formsession's own command reader and dialog
// tracking over the in-memory backend, its output caught in memory.
#include "tests/shell/toolsession.h"

#include <cstdio>
#include <cstdlib>

#include "engine/quantities.h"
#include "formsession/sessionscript.h"
#include "shell/winmain.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

// The text between `text="` and the `" enabled=` that closes a show line.
std::string lastshowline(const std::string& output, int id) {
  const std::string opening = std::to_string(id) + " text=\"";
  std::size_t at = std::string::npos;
  for (std::size_t from = 0; (from = output.find(opening, from)) != std::string::npos; ++from)
    if (from == 0 || output[from - 1] == '\n') at = from;
  if (at == std::string::npos) return "";
  return output.substr(at, output.find('\n', at) - at);
}

}  // namespace

std::string playsession(const std::string& script) {
  std::string input = script;
  std::FILE* in = fmemopen(&input[0], input.size(), "r");
  char* printed = nullptr;
  std::size_t printedsize = 0;
  std::FILE* out = open_memstream(&printed, &printedsize);
  if (in == nullptr || out == nullptr) return "could not open the streams";

  quantities = {};
  setsessiondialog(nullptr);
  memorybackendhooks hooks;
  hooks.messagebox = [out](const shownmessagebox& box) {
    printmessagebox(out, box.caption.c_str(), box.text.c_str());
  };
  hooks.idle = [in, out] { return runsessionline(in, out); };
  hooks.created = [out](HWND dialog) { sessiondialogcreated(out, dialog); };
  hooks.destroyed = [out](HWND dialog) { sessiondialogclosing(out, dialog); };
  useinmemorybackend(hooks);
  char commandline[] = "";
  int exitcode = WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline,
                         SW_SHOWDEFAULT);
  printsessionend(out, exitcode);
  // A script may end with the form open: close it, as the end of the program would.
  if (IsWindow(sessiondialog())) DestroyWindow(sessiondialog());
  setsessiondialog(nullptr);
  setdialogbackend(nullptr);
  std::fclose(in);
  std::fclose(out);
  std::string output(printed, printedsize);
  std::free(printed);
  return output;
}

std::string showntext(const std::string& output, int id) {
  const std::string line = lastshowline(output, id);
  if (line.empty()) return "(not shown)";
  const std::size_t start = line.find('"') + 1;
  return line.substr(start, line.rfind("\" enabled=") - start);
}

bool shownenabled(const std::string& output, int id) {
  return lastshowline(output, id).find("\" enabled=1 ") != std::string::npos;
}

bool shownchecked(const std::string& output, int id) {
  const std::string line = lastshowline(output, id);
  return line.size() >= 10 && line.compare(line.size() - 10, 10, " checked=1") == 0;
}

std::string firsterror(const std::string& output) {
  const std::string mark = "[Error]\n";
  std::size_t at = output.find(mark);
  if (at == std::string::npos) return "";
  at += mark.size();
  return output.substr(at, output.find('\n', at) - at);
}
