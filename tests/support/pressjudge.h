// The promise a press of calculate (or About) makes to the operator, as a check on each
// message box the program shows: the results in their exact formats with sound figures,
// or one of the program's messages, and nothing touched that the press had not reached.
// A box over a Tools dialog is one of that dialog's messages, or the form's own.
#pragma once
#include <string>
#include <vector>

#include "engine/quantities.h"
#include "user32/memory/memorybackend.h"

// One control of the form as the operator sees it.
struct controlstate {
  int id;
  std::string text;
  bool checked;
  bool enabled;
  bool operator==(const controlstate& other) const {
    return id == other.id && text == other.text && checked == other.checked &&
           enabled == other.enabled;
  }
};

// Everything a press could change: the engine quantities, texts included, and the form.
struct presssnapshot {
  enginequantities quantities;
  std::vector<controlstate> form;  // empty when no dialog was given
};
presssnapshot snapshotpress(HWND dialog);

struct boxverdict {
  std::string outcome;  // what the box was, for counting: "results, 5 lines", a message...
  std::string fault;    // empty when the box kept the promise
};

// Judges a box shown by the dialog (owner) against the state before the press that
// showed it; the quantities and the form are read as they are now.
boxverdict judgebox(const shownmessagebox& box, HWND dialog, const presssnapshot& before);
