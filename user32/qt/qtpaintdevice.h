// The Qt window's paint device: the layer's lines, fills and texts drawn with a QPainter on
// a control's widget, antialiased, in the widget's font, so the drawing is sharp at any
// scale the screen has.
#pragma once
#include <QFont>
#include <QPainter>

#include "user32/paintdevice.h"

class qtpaintdevice final : public paintdevice {
 public:
  qtpaintdevice(QPainter* painter, const QFont& font);

  void polyline(const POINT* points, int count, COLORREF colour, int width) override;
  void fillrect(const RECT& rect, COLORREF colour) override;
  void text(int x, int y, const std::string& text, COLORREF colour, bool opaque,
            COLORREF background) override;
  SIZE textextent(const std::string& text) override;

 private:
  QPainter* painter;
  QFont font;
};

// The device of the paint in progress, for the widget's record, or nullptr.
paintdevice* devicepainting(HWND window);
// While one exists the window's paint draws through the device (the widget's paintEvent).
class paintingwindow {
 public:
  paintingwindow(HWND window, paintdevice* device);
  ~paintingwindow();
  paintingwindow(const paintingwindow&) = delete;
  paintingwindow& operator=(const paintingwindow&) = delete;

 private:
  HWND previouswindow;
  paintdevice* previousdevice;
};
