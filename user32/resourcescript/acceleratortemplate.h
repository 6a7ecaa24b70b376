// Accelerator tables as read from the resource script: which key, with which of Ctrl,
// Shift and Alt held, sends which command.
#pragma once
#include <string>
#include <vector>

#include "user32/resourcescript/resourceinclude.h"
#include "user32/resourcescript/resourcetokens.h"

struct acceleratortemplate {
  int key;  // a virtual key: for a letter or digit its upper-case character
  bool control, shift, alt;
  int command;
};

struct acceleratortable {
  std::string name;  // as written: a number or a word
  std::vector<acceleratortemplate> entries;
};

// Reads every "NAME ACCELERATORS" block of a resource script (its #include "file" lines
// found among includes); only VIRTKEY entries, the kind our layer translates. On failure
// returns false and says why, naming the line.
bool parseaccelerators(const std::string& script, std::vector<acceleratortable>* tables,
                       std::string* error, const resourceincludes& includes = {});
// The same from the script's lines as tokeniseresourcescript gives them.
bool readresourceaccelerators(const std::vector<resourceline>& lines,
                              std::vector<acceleratortable>* tables, std::string* error);

// The table of the name (a number as MAKEINTRESOURCEA makes it, or a word) from the
// resource script the program installed, or nullptr.
const acceleratortable* findacceleratortable(const std::string& name);
