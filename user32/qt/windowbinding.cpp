// The widget-to-record tie, kept as a dynamic property of the widget, and the record-to-
// widget tie in a table of the backend's own: the records are the layer's to write.
#include "user32/qt/windowbinding.h"

#include <QPointer>
#include <QVariant>
#include <unordered_map>

namespace {

constexpr const char* recordproperty = "compcalcrecord";

// Entries go when their widget is unbound; a widget Qt deleted reads as none.
std::unordered_map<HWND, QPointer<QWidget>>& views() {
  static std::unordered_map<HWND, QPointer<QWidget>> table;
  return table;
}

}  // namespace

void bindrecord(QWidget* widget, HWND window) {
  widget->setProperty(recordproperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
  views()[window] = widget;
}

void unbindrecord(QWidget* widget) {
  HWND window = boundrecord(widget);
  auto found = views().find(window);
  if (found != views().end() && found->second == widget) views().erase(found);
  widget->setProperty(recordproperty, QVariant());
}

HWND boundrecord(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  return reinterpret_cast<HWND>(widget->property(recordproperty).value<quintptr>());
}

QWidget* viewof(HWND window) {
  if (window == nullptr) return nullptr;
  auto found = views().find(window);
  return found == views().end() ? nullptr : found->second.data();
}
