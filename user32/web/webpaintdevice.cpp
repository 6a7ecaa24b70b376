/*
 * Passes a window's drawing to the page's script, one script call for each shape. The shapes name
 * no window: beginwebpaint tells the script which one is being painted before it hands out the
 * device, and endwebpaint ends that painting.
 */
#include "user32/web/webpaintdevice.h"

#include <emscripten.h>

#include "user32/win32font.h"

namespace {

// clang-format off
EM_JS(void, jsbeginpaint, (HWND window), { compcalcpage.beginpaint(window); });
EM_JS(void, jsendpaint, (HWND window), { compcalcpage.endpaint(window); });
// HEAP32 counts in 32-bit words, so the byte address is divided by four: 3 points at address 4096
// become elements 1024 up to 1030. The subarray is a view, not a copy, valid only while the
// caller's points are.
EM_JS(void, jspolyline, (const POINT* points, int count, COLORREF colour, int width), {
  compcalcpage.polyline(HEAP32.subarray(points >> 2, (points >> 2) + 2 * count), colour, width);
});
EM_JS(void, jsfillrect, (int left, int top, int right, int bottom, COLORREF colour), {
  compcalcpage.fillrect(left, top, right, bottom, colour);
});
EM_JS(void, jstext, (int x, int y, const char* text, int width, int height, COLORREF colour,
                     bool opaque, COLORREF background), {
  compcalcpage.text(x, y, compcalcpage.latin1(text), width, height, colour, opaque, background);
});
// clang-format on

class webpaintdevice final : public paintdevice {
 public:
  void polyline(const POINT* points, int count, COLORREF colour, int width) override {
    static_assert(sizeof(POINT) == 2 * sizeof(int), "points as pairs of 32-bit numbers");
    jspolyline(points, count, colour, width);
  }
  void fillrect(const RECT& rect, COLORREF colour) override {
    jsfillrect(rect.left, rect.top, rect.right, rect.bottom, colour);
  }
  void text(int x, int y, const std::string& text, COLORREF colour, bool opaque,
            COLORREF background) override {
    // The box comes from the Win32 advances, not the browser's font: "12" gives 6 + 6 = 12 by 13
    // pixels.
    SIZE cell = textextent(text);
    jstext(x, y, text.c_str(), cell.cx, cell.cy, colour, opaque, background);
  }
  SIZE textextent(const std::string& text) override {
    return {win32textwidth(text), win32textheight()};
  }
};

// Holds no state, so one static object serves every window; callers must not delete it.
webpaintdevice device;

}  // namespace

paintdevice* beginwebpaint(HWND window) {
  jsbeginpaint(window);
  return &device;
}

void endwebpaint(HWND window) {
  jsendpaint(window);
}
