// The program's own dialogs, read from the resource script it handed over.
#include "user32/resourcescript/resourcescript.h"

#include <cstdio>

#include "user32/resourcescript/acceleratortemplate.h"
#include "user32/resourcescript/dialogtemplate.h"
#include "user32/resourcescript/resourcetokens.h"

namespace {

// Plain pointers and counts, set before main by the program's own static initialiser, so
// nothing here may need constructing first.
const char* script = "";
const resourceinclude* includes = nullptr;
std::size_t includecount = 0;
int installs = 0;      // scripts installed so far
int readinstall = -1;  // the install the dialogs and tables below were read from
std::vector<dialogtemplate> dialogs;
std::vector<acceleratortable> acceleratortables;

// Read on first use, and again only when another script has been installed since: the
// dialogs and the accelerator tables from one tokenising of the script, whose lines are
// dropped once both have been read.
void readinstalledscript() {
  if (readinstall == installs) return;
  readinstall = installs;
  dialogs.clear();
  acceleratortables.clear();
  std::vector<resourceline> lines;
  std::string error;
  // The script is part of the program, so a fault in it is the developer's: say so
  // plainly, as the layer (not as the program, whose name it does not know), and create
  // no dialog rather than a half-read one.
  const bool tokenised = tokeniseresourcescript(script, installedresourceincludes(), &lines, &error);
  if (!tokenised || !readresourcedialogs(lines, &dialogs, &error)) {
    std::fprintf(stderr, "user32 layer: the resource script cannot be read: %s\n",
                 error.c_str());
    dialogs.clear();
  }
  if (tokenised && !readresourceaccelerators(lines, &acceleratortables, &error)) {
    std::fprintf(stderr, "user32 layer: the resource script's accelerators cannot be read: %s\n",
                 error.c_str());
    acceleratortables.clear();
  }
}

}  // namespace

const dialogtemplate* finddialogtemplate(int id) {
  readinstalledscript();
  for (const dialogtemplate& d : dialogs)
    if (d.id == id) return &d;
  // The program asks only for its own dialogs: one missing is a fault of the script, named
  // here, as the program itself can only say that the window could not be made.
  if (!dialogs.empty())
    std::fprintf(stderr, "user32 layer: the resource script has no dialog %d\n", id);
  return nullptr;
}

void installresourcescript(const char* text, const resourceinclude* files, std::size_t count) {
  script = text != nullptr ? text : "";
  includes = files;
  includecount = files != nullptr ? count : 0;
  ++installs;
}
const char* installedresourcescript() { return script; }
resourceincludes installedresourceincludes() {
  return resourceincludes(includes, includes + includecount);
}
const std::vector<acceleratortable>& installedacceleratortables() {
  readinstalledscript();
  return acceleratortables;
}
