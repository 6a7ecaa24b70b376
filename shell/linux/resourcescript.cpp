// The program's own dialogs, read once from the resource script compiled into it.
#include "shell/linux/resourcescript.h"

#include <cstdio>

#include "shell/linux/dialogtemplate.h"

namespace {

const std::vector<dialogtemplate>& programdialogs() {
  static const std::vector<dialogtemplate> dialogs = [] {
    std::vector<dialogtemplate> read;
    std::string error;
    // The script is part of the program, so a fault in it is the developer's: say so
    // plainly and create no dialog rather than a half-read one.
    if (!parseresourcescript(compiledresourcescript, &read, &error)) {
      std::fprintf(stderr, "compcalc: the resource script cannot be read: %s\n", error.c_str());
      read.clear();
    }
    return read;
  }();
  return dialogs;
}

}  // namespace

const dialogtemplate* finddialogtemplate(int id) {
  for (const dialogtemplate& d : programdialogs())
    if (d.id == id) return &d;
  return nullptr;
}
