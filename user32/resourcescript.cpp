// The program's own dialogs, read from the resource script it handed over.
#include "user32/resourcescript.h"

#include <cstdio>

#include "user32/dialogtemplate.h"

namespace {

const char* script = "";
const char* readscript = nullptr;  // the script the dialogs below were read from
std::vector<dialogtemplate> dialogs;

// Read on first use, and again only when another script has been installed since.
const std::vector<dialogtemplate>& programdialogs() {
  if (readscript == script) return dialogs;
  readscript = script;
  dialogs.clear();
  std::string error;
  // The script is part of the program, so a fault in it is the developer's: say so
  // plainly and create no dialog rather than a half-read one.
  if (!parseresourcescript(script, &dialogs, &error)) {
    std::fprintf(stderr, "compcalc: the resource script cannot be read: %s\n", error.c_str());
    dialogs.clear();
  }
  return dialogs;
}

}  // namespace

const dialogtemplate* finddialogtemplate(int id) {
  for (const dialogtemplate& d : programdialogs())
    if (d.id == id) return &d;
  return nullptr;
}

void installresourcescript(const char* text) { script = text != nullptr ? text : ""; }
const char* installedresourcescript() { return script; }
