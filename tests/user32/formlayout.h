// The calculator's form as the layer reads it, and the group boxes its controls sit in,
// for the tests that check properties of the layout.
#pragma once
#include <ostream>
#include <vector>

#include "user32/resourcescript/dialogtemplate.h"

// The form's dialog from the script the program installed; fails the test without it.
const dialogtemplate& form();
// The form's control of the id, or nullptr.
const controltemplate* findcontrol(int id);

// A group box and the controls whose rectangles it holds, in tab order.
struct groupbox {
  const controltemplate* box;
  std::vector<const controltemplate*> members;
};
std::vector<groupbox> groupboxes();

std::ostream& operator<<(std::ostream& out, const controltemplate& c);
