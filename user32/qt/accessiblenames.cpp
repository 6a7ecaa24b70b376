// Accessible names from the template's captions and its group boxes.
#include "user32/qt/accessiblenames.h"

#include <QWidget>
#include <cctype>

#include "user32/qt/windowbinding.h"

namespace {

// Shared edges count as inside, so two equal rectangles contain each other.
bool contains(const controltemplate& outer, const controltemplate& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

QString latin1(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string spokencaption(const std::string& caption) {
  std::string spoken;
  // A '&' steps i on to the character after it, which is copied whatever it is: "&Bore:" gives
  // "Bore", "A && B" gives "A & B". A '&' at the very end has nothing to copy and is dropped.
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&&" is a shown ampersand; a single one marks the next letter as the mnemonic.
    if (caption[i] == '&' && ++i == caption.size()) break;
    spoken += caption[i];
  }
  while (!spoken.empty() && (spoken.back() == ':' || spoken.back() == ' ')) spoken.pop_back();
  return spoken;
}

std::string groupof(const dialogtemplate& source, std::size_t index) {
  const controltemplate& control = source.controls[index];
  const controltemplate* around = nullptr;
  // The control itself is skipped by address, since its own rectangle would contain it. Of boxes
  // with equal rectangles the later wins; where two merely overlap, the earlier stays.
  for (const controltemplate& box : source.controls) {
    if (box.kind != controlkind::groupbox || &box == &control || !contains(box, control)) continue;
    // Of nested boxes, the innermost.
    if (around == nullptr || contains(*around, box)) around = &box;
  }
  return around != nullptr ? spokencaption(around->caption) : std::string();
}

std::string accessiblename(const dialogtemplate& source, std::size_t index) {
  if (source.controls[index].kind != controlkind::edit) return std::string();
  const std::string group = groupof(source, index);
  // The first control has no predecessor, and index - 1 would wrap around.
  if (index == 0) return group;
  const controltemplate& before = source.controls[index - 1];
  if (before.kind == controlkind::label) return spokencaption(before.caption);
  if (before.kind != controlkind::radiobutton) return group;
  // The field of an option: its group, then the option, as one would say it.
  std::string option = spokencaption(before.caption);
  if (group.empty()) return option;
  // With group "Bore" and caption "&Other:" the result is "Bore, other". The cast to unsigned char
  // is needed because tolower is undefined for negative values other than EOF.
  if (!option.empty())
    option[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(option[0])));
  return group + ", " + option;
}

void nameforscreenreaders(HWND dialog) {
  const dialogtemplate& source = *dialog->dialogsource;
  for (HWND control : dialog->children) {
    QWidget* widget = viewof(control);
    if (widget == nullptr || control->source == nullptr) continue;
    // The index comes from the row's address, so control->source must point into this dialog's own
    // controls.
    const std::size_t index = static_cast<std::size_t>(control->source - source.controls.data());
    if (index >= source.controls.size()) continue;
    const std::string name = accessiblename(source, index);
    if (!name.empty()) widget->setAccessibleName(latin1(name));
    // accessiblename returns "" for a radio button, so its caption stays its name and the group
    // goes in the description.
    if (control->source->kind == controlkind::radiobutton) {
      const std::string group = groupof(source, index);
      if (!group.empty()) widget->setAccessibleDescription(latin1(group));
    }
  }
}
