// GDI's shapes on a QPainter. GDI addresses pixels by their top left corner and a line of
// one pixel covers the pixels it runs through: Qt's lines are drawn half a pixel in, so a
// thin line is one sharp row of pixels rather than two blurred ones.
#include "user32/qt/qtpaintdevice.h"

#include <QFontMetrics>
#include <QPolygonF>

namespace {

QColor colourof(COLORREF c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

HWND paintedwindow = nullptr;
paintdevice* painteddevice = nullptr;

}  // namespace

qtpaintdevice::qtpaintdevice(QPainter* painter, const QFont& font) : painter(painter), font(font) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setRenderHint(QPainter::TextAntialiasing, true);
}

void qtpaintdevice::polyline(const POINT* points, int count, COLORREF colour, int width) {
  QPolygonF line;
  for (int i = 0; i < count; ++i) line << QPointF(points[i].x + 0.5, points[i].y + 0.5);
  QPen pen(colourof(colour));
  pen.setWidthF(width < 1 ? 1.0 : width);
  pen.setCapStyle(Qt::SquareCap);  // whole end pixels, as GDI covers them
  pen.setJoinStyle(Qt::RoundJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawPolyline(line);
}

void qtpaintdevice::fillrect(const RECT& rect, COLORREF colour) {
  painter->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                    colourof(colour));
}

void qtpaintdevice::text(int x, int y, const std::string& text, COLORREF colour, bool opaque,
                         COLORREF background) {
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(font);
  if (opaque) {
    const SIZE cell = textextent(text);
    fillrect({x, y, x + cell.cx, y + cell.cy}, background);
  }
  painter->setFont(font);
  painter->setPen(colourof(colour));
  painter->drawText(QPoint(x, y + metrics.ascent()), shown);
}

SIZE qtpaintdevice::textextent(const std::string& text) {
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(font);
  return {metrics.horizontalAdvance(shown), metrics.height()};
}

paintdevice* devicepainting(HWND window) {
  return window == paintedwindow ? painteddevice : nullptr;
}

paintingwindow::paintingwindow(HWND window, paintdevice* device)
    : previouswindow(paintedwindow), previousdevice(painteddevice) {
  paintedwindow = window;
  painteddevice = device;
}

paintingwindow::~paintingwindow() {
  paintedwindow = previouswindow;
  painteddevice = previousdevice;
}
