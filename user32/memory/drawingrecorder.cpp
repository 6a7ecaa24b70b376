// The in-memory backend's drawing: each paint's operations kept per window, measured in the
// Win32 dialog's font, so the figures a paint lays out are those of the Windows program.
#include "user32/memory/drawingrecorder.h"

#include "user32/win32font.h"

// Gathers a paint's operations in one list and moves it to the window's record when the paint
// ends. begin empties the list and returns the recorder itself as the device, the drawing calls
// append to it, and end publishes it, so until then lastdrawing still gives the window's previous
// paint. All windows share the list, so paints must not overlap: a second begin discards what the
// first gathered.
paintdevice* drawingrecorder::begin(HWND) {
  painting.clear();
  return this;
}

void drawingrecorder::end(HWND window) {
  record& r = records[window];
  r.finished.swap(painting);
  // After the swap this holds the window's previous drawing.
  painting.clear();
  ++r.paints;
}

void drawingrecorder::forget(HWND dialog) {
  for (auto at = records.begin(); at != records.end();) {
    HWND window = at->first;
    // Reads the parent through the stored handle, so the windows' records must still exist here.
    bool gone = window == dialog || window->parent == dialog;
    at = gone ? records.erase(at) : std::next(at);
  }
}

void drawingrecorder::polyline(const POINT* points, int count, COLORREF colour, int width) {
  drawingop op{drawingkind::line, {points, points + count}, {}, {}, colour, width};
  painting.push_back(std::move(op));
}

void drawingrecorder::fillrect(const RECT& rect, COLORREF colour) {
  painting.push_back({drawingkind::fill, {}, rect, {}, colour, 0});
}

void drawingrecorder::text(int x, int y, const std::string& text, COLORREF colour, bool opaque,
                           COLORREF background) {
  SIZE cell = textextent(text);
  // Opaque text records two operations, the background fill before the text.
  if (opaque) fillrect({x, y, x + cell.cx, y + cell.cy}, background);
  painting.push_back({drawingkind::text, {}, {x, y, x + cell.cx, y + cell.cy}, text, colour, 0});
}

SIZE drawingrecorder::textextent(const std::string& text) {
  return {win32textwidth(text), win32textheight()};
}

drawingrecorder& memorydrawings() {
  static drawingrecorder recorder;
  return recorder;
}

const std::vector<drawingop>& lastdrawing(HWND window) {
  static const std::vector<drawingop> none;
  auto found = memorydrawings().records.find(window);
  return found == memorydrawings().records.end() ? none : found->second.finished;
}

int paintcount(HWND window) {
  auto found = memorydrawings().records.find(window);
  return found == memorydrawings().records.end() ? 0 : found->second.paints;
}
