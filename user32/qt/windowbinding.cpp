// The widget-to-record tie, kept as a dynamic property of the widget.
#include "user32/qt/windowbinding.h"

#include <QVariant>

namespace {
constexpr const char* recordproperty = "compcalcrecord";
}

void bindrecord(QWidget* widget, HWND window) {
  widget->setProperty(recordproperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
  window->view = widget;
}

void unbindrecord(QWidget* widget) { widget->setProperty(recordproperty, QVariant()); }

HWND boundrecord(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  return reinterpret_cast<HWND>(widget->property(recordproperty).value<quintptr>());
}

QWidget* viewof(HWND window) {
  return window == nullptr ? nullptr : static_cast<QWidget*>(window->view);
}
