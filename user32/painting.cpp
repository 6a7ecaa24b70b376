// Painting a window: its invalid state, the paint the queue sends it or a backend asks for,
// and BeginPaint and EndPaint round the procedure's drawing.
#include "user32/layer.h"

// Departs from Win32 (user32/README.md): no update region, the whole window is due.
BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  // The whole window is painted again: no paint of ours draws less.
  if (!livewindow(window)) return FALSE;
  // The backend draws the dialog and its standard controls itself; only a control of a
  // registered class paints through its procedure.
  window->invalid = window->windowclass != nullptr;
  if (dialogbackend* backend = currentdialogbackend()) backend->invalidated(window);
  return TRUE;
}

void invalidatecontrols(HWND dialog) {
  for (HWND control : dialog->children)
    if (control->windowclass != nullptr) InvalidateRect(control, nullptr, TRUE);
}

void paintwindow(HWND window) {
  if (livecontrol(window)) SendMessageA(window, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  if (!livewindow(window) || !paint) return nullptr;
  dialogbackend* backend = currentdialogbackend();
  window->invalid = false;  // painted from here on, even when the procedure draws nothing
  *paint = PAINTSTRUCT{};
  GetClientRect(window, &paint->rcPaint);
  paint->fErase = FALSE;  // the procedure paints its whole window
  paint->hdc = opendevicecontext(window, backend ? backend->beginpaint(window) : nullptr);
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (!paint || !paint->hdc) return FALSE;
  closedevicecontext(paint->hdc);
  dialogbackend* backend = currentdialogbackend();
  if (backend && livewindow(window)) backend->endpaint(window);
  return TRUE;
}
