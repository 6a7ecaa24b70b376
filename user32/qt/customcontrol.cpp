// The widget of a registered class's control: Qt's paint event runs the class's WM_PAINT.
#include "user32/qt/customcontrol.h"

#include <QPainter>

#include "user32/backend.h"
#include "user32/qt/qtpaintdevice.h"
#include "user32/qt/windowbinding.h"

customcontrol::customcontrol(QWidget* parent) : QWidget(parent) {
  // The procedure paints every pixel: Qt need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void customcontrol::paintEvent(QPaintEvent*) {
  HWND record = boundrecord(this);
  if (record == nullptr) return;
  QPainter painter(this);
  qtpaintdevice device(&painter, font());
  const paintingwindow painting(record, &device);
  paintwindow(record);
}
