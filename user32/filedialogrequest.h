// A file dialog as the layer hands it to a backend: what the program's OPENFILENAMEW asks
// for, read once, so each backend only shows it.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct filedialogrequest {
  bool save = false;   // GetSaveFileNameW: a name to write, perhaps a new one
  std::wstring title;  // empty: the system's own, "Open" or "Save As"
  // Description and patterns ("*.ccbuild", several joined by ';'), in the program's order.
  std::vector<std::pair<std::wstring, std::wstring>> filters;
  std::string proposed;           // the name the program proposes, as bytes; may be empty
  std::wstring defaultextension;  // without its dot; empty for none
  bool confirmoverwrite = false;  // OFN_OVERWRITEPROMPT: ask before replacing a file
};
