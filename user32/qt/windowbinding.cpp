// The ties between widgets and window records, in two tables of the backend's own: the
// records are the layer's to write, and a dynamic property on every widget cost a tenth of
// a millisecond at start-up and a lookup by name on every event.
#include "user32/qt/windowbinding.h"

#include <QPointer>
#include <unordered_map>

namespace {

struct tie {
  HWND record;
  QPointer<QWidget> widget;  // null once Qt deleted it: a new widget at its address is none
};

// Widget to record; entries go when their widget is unbound.
std::unordered_map<const QWidget*, tie>& records() {
  static std::unordered_map<const QWidget*, tie> table;
  return table;
}

// Record to widget; a widget Qt deleted reads as none.
std::unordered_map<HWND, QPointer<QWidget>>& views() {
  static std::unordered_map<HWND, QPointer<QWidget>> table;
  return table;
}

}  // namespace

void bindrecord(QWidget* widget, HWND window) {
  records()[widget] = {window, widget};
  views()[window] = widget;
}

void unbindrecord(QWidget* widget) {
  HWND window = boundrecord(widget);
  auto found = views().find(window);
  if (found != views().end() && found->second == widget) views().erase(found);
  records().erase(widget);
}

HWND boundrecord(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  auto found = records().find(widget);
  if (found == records().end() || found->second.widget.data() != widget) return nullptr;
  return found->second.record;
}

QWidget* viewof(HWND window) {
  if (window == nullptr) return nullptr;
  auto found = views().find(window);
  return found == views().end() ? nullptr : found->second.data();
}
