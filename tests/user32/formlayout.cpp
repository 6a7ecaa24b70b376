// The calculator's form as the layer reads it, for the layout's property tests.
#include "tests/user32/formlayout.h"

#include <stdexcept>

#include "form/ids.h"

// Finds the form's parsed dialog template and answers layout questions from it: a control by its
// id, and the controls each group box encloses. Both lookups go through form(), which throws
// rather than return null, so a test stops with a message. The pointers they return refer to the
// template's own controls.
const dialogtemplate& form() {
  const dialogtemplate* found = finddialogtemplate(iddialog);
  if (!found) throw std::runtime_error("the compiled resource script has no form dialog");
  return *found;
}

const controltemplate* findcontrol(int id) {
  for (const controltemplate& c : form().controls)
    if (c.id == id) return &c;
  return nullptr;
}

namespace {

// Edges count as inside: a box at 10 of width 50 holds a control at 40 of width 20, as both end at
// 60.
bool holds(const controltemplate& box, const controltemplate& c) {
  return c.x >= box.x && c.y >= box.y && c.x + c.width <= box.x + box.width &&
         c.y + c.height <= box.y + box.height;
}

}  // namespace

std::vector<groupbox> groupboxes() {
  std::vector<groupbox> boxes;
  for (const controltemplate& box : form().controls) {
    if (box.kind != controlkind::groupbox) continue;
    boxes.push_back({&box, {}});
    for (const controltemplate& c : form().controls)
      if (c.kind != controlkind::groupbox && holds(box, c)) boxes.back().members.push_back(&c);
  }
  return boxes;
}

std::ostream& operator<<(std::ostream& out, const controltemplate& c) {
  return out << "control " << c.id << " \"" << c.caption << "\" at " << c.x << "," << c.y
             << " size " << c.width << "x" << c.height;
}
