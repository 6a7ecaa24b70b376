// The classic edit's one step of undo (user32/editundo.h).
#include "user32/editundo.h"

#include <algorithm>

void noteedit(editundo* undo, size_t start, const std::string& deleted, size_t inserted) {
  if (!deleted.empty()) {
    size_t end = start + deleted.size();
    if (undo->inserted == 0 && !undo->deleted.empty() && start == undo->position) {
      undo->deleted += deleted;  // Delete pressed again: the step grows to the right
    } else if (undo->inserted == 0 && !undo->deleted.empty() && end == undo->position) {
      undo->deleted = deleted + undo->deleted;  // Backspace again: it grows to the left
      undo->position = start;
    } else {
      undo->deleted = deleted;
      undo->position = start;
    }
    undo->inserted = 0;  // a deletion ends the typing before it
  }
  if (inserted == 0) return;
  bool joins = start == undo->position ||
               (undo->inserted != 0 && start == undo->position + undo->inserted);
  if (joins) {
    undo->inserted += inserted;
  } else {
    undo->position = start;
    undo->inserted = inserted;
    undo->deleted.clear();  // typing somewhere new starts a new step
  }
}

bool findedit(const std::string& before, size_t selectionstart, size_t selectionend,
              const std::string& after, size_t caret, size_t* start, std::string* deleted,
              size_t* inserted) {
  if (before == after) return false;
  caret = std::min(caret, after.size());
  // What follows the caret was there before, at the end of the text.
  size_t kept = after.size() - caret;
  if (kept > before.size()) kept = before.size();
  size_t replacedend = before.size() - kept;
  // The selection went first, where it can have; else the change starts where the texts
  // first differ, no further than the caret.
  size_t from = 0;
  bool selectionwent = selectionstart < selectionend && selectionstart <= caret &&
                       selectionstart <= replacedend &&
                       after.compare(0, selectionstart, before, 0, selectionstart) == 0;
  if (selectionwent) {
    from = selectionstart;
  } else {
    size_t most = std::min(caret, replacedend);
    while (from < most && before[from] == after[from]) ++from;
    // The text is UTF-8: the change starts where a character does.
    while (from > 0 && (static_cast<unsigned char>(after[from]) & 0xC0) == 0x80) --from;
  }
  *start = from;
  *deleted = before.substr(from, replacedend - from);
  *inserted = caret - from;
  return true;
}
