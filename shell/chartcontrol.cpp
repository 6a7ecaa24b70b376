// The chart control's window procedure: every paint draws the whole chart at the control's
// size, and a new size paints it again.
#include "shell/chartcontrol.h"
#include "shell/ownclass.h"

#include "form/ids.h"
#include "shell/chartpaint.h"
#include "shell/charttable.h"

namespace {

LRESULT CALLBACK chartprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      if (dc != nullptr) paintchart(dc, client, shownchart());
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SIZE:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel: erasing first would only flicker
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

bool registerchartclass(HINSTANCE instance) {
  static bool registered = false;
  return registerownclass(instance, chartclass, chartprocedure, &registered);
}
