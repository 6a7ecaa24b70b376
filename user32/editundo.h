// The classic edit's undo: one step, which Ctrl+Z takes back and a second Ctrl+Z puts
// again. Each change the operator makes replaces a stretch of the text; the record keeps
// what was deleted and how much went in where, and runs of typing at one place join into
// one step. A text the program writes (WM_SETTEXT) leaves nothing to undo.
#pragma once
#include <string>

struct editundo {
  std::string deleted;    // the text to put back
  size_t position = 0;    // where the change is
  size_t inserted = 0;    // how many characters it put in at position
};

// The text from `start` to `start + deleted.size()` was replaced by `inserted` characters.
void noteedit(editundo* undo, size_t start, const std::string& deleted, size_t inserted);

// The one change a text went through from `before` to `after`, as an edit makes it: what
// was selected (from `selectionstart` to `selectionend`, equal for none) goes, and the
// caret ends after what went in (`caret`). Texts and places are UTF-8 bytes. False when the
// texts are the same.
bool findedit(const std::string& before, size_t selectionstart, size_t selectionend,
              const std::string& after, size_t caret, size_t* start, std::string* deleted,
              size_t* inserted);
