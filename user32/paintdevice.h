// Where a paint's drawing goes: the backend's surface for one window while its procedure
// paints. The layer's GDI calls (gdi.cpp) keep the device context's pens, brushes, colours
// and position and hand a device only finished shapes in the window's pixels.
#pragma once
#include <string>

#include "user32/painting.h"

class paintdevice {
 public:
  virtual ~paintdevice() = default;
  // Connected segments through the points, in a solid pen of the width (0 draws one pixel).
  virtual void polyline(const POINT* points, int count, COLORREF colour, int width) = 0;
  // The rectangle, its right and bottom edges excluded, as FillRect does.
  virtual void fillrect(const RECT& rect, COLORREF colour) = 0;
  // The text with its cell's top left at (x, y), in the dialog's font; an opaque background
  // fills the cell first.
  virtual void text(int x, int y, const std::string& text, COLORREF colour, bool opaque,
                    COLORREF background) = 0;
  // The cell the text takes in the dialog's font.
  virtual SIZE textextent(const std::string& text) = 0;
};
