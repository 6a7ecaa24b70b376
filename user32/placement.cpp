// Where windows are, in the backend's pixels: the dialog's client area and each control's
// rectangle in it, from the template's dialog units as the dialog is made, then as the
// program moves its controls and the operator resizes the dialog.
#include "user32/layer.h"

namespace {

// a * b / c rounded to the nearest integer, halves away from zero, as the dialog manager
// converts dialog units.
LONG muldiv(LONG a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<LONG>(product >= 0 ? (product + half) / c : (product - half) / c);
}

RECT dialogunitstopixels(HWND dialog, int x, int y, int width, int height) {
  RECT r{x, y, x + width, y + height};
  MapDialogRect(dialog, &r);
  return r;
}

LONG widthof(const RECT& r) {
  return r.right - r.left;
}
LONG heightof(const RECT& r) {
  return r.bottom - r.top;
}

}  // namespace

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  dialogbackend* backend = currentdialogbackend();
  if (!livedialog(dialog) || !rect || !backend) return FALSE;
  int x = 0, y = 0;
  backend->baseunits(dialog, &x, &y);
  // Each edge on its own, as Win32 does: one horizontal unit is a quarter of the base
  // width, one vertical unit an eighth of the base height.
  rect->left = muldiv(rect->left, x, 4);
  rect->right = muldiv(rect->right, x, 4);
  rect->top = muldiv(rect->top, y, 8);
  rect->bottom = muldiv(rect->bottom, y, 8);
  return TRUE;
}

void placefromtemplate(HWND dialog) {
  const dialogtemplate& source = *dialog->dialogsource;
  dialog->placement = dialogunitstopixels(dialog, 0, 0, source.width, source.height);
  for (HWND control : dialog->children) {
    const controltemplate& row = *control->source;
    // The position and the size are each converted, as the dialog manager makes controls.
    RECT at = dialogunitstopixels(dialog, row.x, row.y, 0, 0);
    RECT size = dialogunitstopixels(dialog, 0, 0, row.width, row.height);
    control->placement = {at.left, at.top, at.left + size.right, at.top + size.bottom};
  }
}

void takedialogsize(HWND dialog, LPARAM size) {
  dialog->placement = {0, 0, LOWORD(size), HIWORD(size)};
}

bool operatorresized(HWND dialog, int width, int height) {
  if (!livedialog(dialog) || width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
    return false;
  return postmessage(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height), true);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // A dialog's own frame is the operator's (operatorresized); only controls move here,
  // where Win32 moves any window (user32/README.md).
  if (!livecontrol(window)) return FALSE;
  width = width < 0 ? 0 : width;
  height = height < 0 ? 0 : height;
  const RECT was = window->placement;
  window->placement = {x, y, x + width, y + height};
  notifychanged(window);
  if (repaint) InvalidateRect(window, nullptr, TRUE);
  if (widthof(was) != width || heightof(was) != height)
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  if (!livewindow(window) || !rect) return FALSE;
  *rect = {0, 0, widthof(window->placement), heightof(window->placement)};
  return TRUE;
}

// The layer has no screen: a control's rectangle is given in its dialog's client area, the
// dialog's as its client area at 0, 0 (a departure from Win32: user32/README.md).
BOOL GetWindowRect(HWND window, RECT* rect) {
  if (!livewindow(window) || !rect) return FALSE;
  *rect = window->placement;
  return TRUE;
}
