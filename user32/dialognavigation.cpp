// Where the dialog manager's keys move the focus: the next tab stop for Tab and Shift+Tab
// (GetNextDlgTabItem), and the next control of the group for the arrow keys
// (GetNextDlgGroupItem). Both follow the template's order and wrap round the dialog.
#include "user32/layer.h"

namespace {

long indexof(const std::vector<HWND>& controls, HWND control) {
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == control) return static_cast<long>(i);
  return -1;
}

HWND beside(const std::vector<HWND>& controls, long at, long step) {
  long count = static_cast<long>(controls.size());
  return controls[static_cast<size_t>(((at + step) % count + count) % count)];
}

bool usable(HWND control) {
  return control->enabled && control->visible;
}

// A radio button's tab stop follows its check (user32/layer.h: setradiocheck).
bool takestab(HWND control) {
  return usable(control) && control->tabstop;
}

// The tab stop after (step +1) or before (-1) `from`; from nullptr, the first or the last.
HWND tabstopbeside(HWND dialog, HWND from, long step) {
  if (!livedialog(dialog) || dialog->children.empty()) return nullptr;
  const std::vector<HWND>& controls = dialog->children;
  long count = static_cast<long>(controls.size());
  long at = indexof(controls, from);
  if (at < 0) at = step > 0 ? -1 : count;
  for (long moved = 1; moved <= count; ++moved) {
    HWND candidate = beside(controls, at, step * moved);
    if (takestab(candidate)) return candidate;
  }
  return nullptr;
}

}  // namespace

// The controls from the group start at or before the control (a control with WS_GROUP) to
// the next group start, in template order. The order wraps: the controls before the first
// group start belong to the last group, as the dialog manager's search runs round.
std::vector<HWND> dialoggroup(HWND control) {
  const std::vector<HWND>& controls = control->parent->children;
  long count = static_cast<long>(controls.size());
  long at = indexof(controls, control);
  long first = at;
  for (long back = 0; back < count; ++back) {
    first = ((at - back) % count + count) % count;
    if (controls[static_cast<size_t>(first)]->source->groupstart) break;
  }
  std::vector<HWND> group{controls[static_cast<size_t>(first)]};
  for (long ahead = 1; ahead < count; ++ahead) {
    HWND next = beside(controls, first, ahead);
    if (next->source->groupstart) break;
    group.push_back(next);
  }
  return group;
}

HWND nexttabstop(HWND dialog, HWND from) {
  return tabstopbeside(dialog, from, 1);
}
HWND previoustabstop(HWND dialog, HWND from) {
  return tabstopbeside(dialog, from, -1);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  HWND from = livecontrol(control) && control->parent == dialog ? control : nullptr;
  HWND found = previous ? previoustabstop(dialog, from) : nexttabstop(dialog, from);
  return found != nullptr ? found : from;
}

// The next or previous visible, enabled control of the control's group, round the group;
// the control itself when there is no other.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!livedialog(dialog) || !livecontrol(control) || control->parent != dialog) return nullptr;
  std::vector<HWND> group = dialoggroup(control);
  long at = indexof(group, control);
  long size = static_cast<long>(group.size());
  for (long moved = 1; moved < size; ++moved) {
    HWND candidate = beside(group, at, previous ? -moved : moved);
    if (usable(candidate)) return candidate;
  }
  return control;
}
