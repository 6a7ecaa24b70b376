// The GDI32 subset: solid pens and brushes, the dialog's font, a device context's colours,
// background mode and current position, and the lines, fills and texts drawn with them,
// handed to the backend's device. Handles are looked up before use, so a stale or foreign
// one does nothing. Departs from Win32 (user32/README.md): solid pens only, text in the
// dialog's one font, and no clipping.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "user32/layer.h"
#include "user32/win32font.h"

namespace {

enum class objectkind { pen, brush, font };

struct gdiobject {
  objectkind kind;
  COLORREF colour;
  int width;  // pens
  bool stock;
};

gdiobject whitebrush{objectkind::brush, RGB(255, 255, 255), 0, true};
gdiobject blackpen{objectkind::pen, RGB(0, 0, 0), 0, true};
gdiobject guifont{objectkind::font, 0, 0, true};  // the dialog's font, as the backend draws it

std::set<const gdiobject*> liveobjects{&whitebrush, &blackpen, &guifont};

struct devicecontext {
  HWND window;
  paintdevice* device;  // nullptr: nothing is drawn
  gdiobject* pen = &blackpen;
  gdiobject* brush = &whitebrush;
  gdiobject* font = &guifont;
  COLORREF textcolour = RGB(0, 0, 0);
  COLORREF background = RGB(255, 255, 255);
  int backgroundmode = OPAQUE;
  POINT position{0, 0};
};
std::vector<devicecontext*> livecontexts;

gdiobject* liveobject(HGDIOBJ handle) {
  auto* object = static_cast<gdiobject*>(handle);
  return liveobjects.count(object) ? object : nullptr;
}

devicecontext* livecontext(HDC dc) {
  auto* context = reinterpret_cast<devicecontext*>(dc);
  return std::find(livecontexts.begin(), livecontexts.end(), context) != livecontexts.end()
             ? context
             : nullptr;
}

gdiobject* makeobject(objectkind kind, COLORREF colour, int width) {
  auto* object = new gdiobject{kind, colour, width, false};
  liveobjects.insert(object);
  return object;
}

bool selectedanywhere(const gdiobject* object) {
  for (const devicecontext* c : livecontexts)
    if (c->pen == object || c->brush == object || c->font == object) return true;
  return false;
}

}  // namespace

HDC opendevicecontext(HWND window, paintdevice* device) {
  livecontexts.push_back(new devicecontext{window, device});
  return reinterpret_cast<HDC>(livecontexts.back());
}

void closedevicecontext(HDC dc) {
  devicecontext* context = livecontext(dc);
  if (!context) return;
  livecontexts.erase(std::find(livecontexts.begin(), livecontexts.end(), context));
  delete context;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  // The only pen style the layer draws (user32/README.md).
  if (style != PS_SOLID) return nullptr;
  return reinterpret_cast<HPEN>(makeobject(objectkind::pen, colour, width < 0 ? 0 : width));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  return reinterpret_cast<HBRUSH>(makeobject(objectkind::brush, colour, 0));
}

HGDIOBJ GetStockObject(int which) {
  switch (which) {
    case WHITE_BRUSH:
      return &whitebrush;
    case BLACK_PEN:
      return &blackpen;
    case DEFAULT_GUI_FONT:
      return &guifont;
  }
  return nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
  devicecontext* context = livecontext(dc);
  gdiobject* object = liveobject(handle);
  if (!context || !object) return nullptr;
  gdiobject** slot = object->kind == objectkind::pen     ? &context->pen
                     : object->kind == objectkind::brush ? &context->brush
                                                         : &context->font;
  gdiobject* previous = *slot;
  *slot = object;
  return previous;
}

// As on Win32, a stock object is never deleted, nor one still selected into a context.
BOOL DeleteObject(HGDIOBJ handle) {
  gdiobject* object = liveobject(handle);
  if (!object || selectedanywhere(object)) return FALSE;
  if (object->stock) return TRUE;
  liveobjects.erase(object);
  delete object;
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  devicecontext* context = livecontext(dc);
  if (!context) return FALSE;
  if (previous) *previous = context->position;
  context->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  devicecontext* context = livecontext(dc);
  if (!context) return FALSE;
  const POINT line[] = {context->position, {x, y}};
  if (context->device)
    context->device->polyline(line, 2, context->pen->colour, context->pen->width);
  context->position = {x, y};
  return TRUE;
}

// Polyline neither uses nor moves the current position.
BOOL Polyline(HDC dc, const POINT* points, int count) {
  devicecontext* context = livecontext(dc);
  if (!context || !points || count < 2) return FALSE;
  if (context->device)
    context->device->polyline(points, count, context->pen->colour, context->pen->width);
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH handle) {
  devicecontext* context = livecontext(dc);
  gdiobject* brush = liveobject(handle);
  if (!context || !rect || !brush || brush->kind != objectkind::brush) return 0;
  if (rect->right > rect->left && rect->bottom > rect->top && context->device)
    context->device->fillrect(*rect, brush->colour);
  return 1;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  devicecontext* context = livecontext(dc);
  if (!context) return 0xFFFFFFFF;  // CLR_INVALID
  COLORREF previous = context->textcolour;
  context->textcolour = colour;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  devicecontext* context = livecontext(dc);
  if (!context) return 0xFFFFFFFF;
  COLORREF previous = context->background;
  context->background = colour;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  devicecontext* context = livecontext(dc);
  if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = context->backgroundmode;
  context->backgroundmode = mode;
  return previous;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  devicecontext* context = livecontext(dc);
  if (!context || !text || count < 0) return FALSE;
  if (context->device)
    context->device->text(x, y, std::string(text, static_cast<size_t>(count)), context->textcolour,
                          context->backgroundmode == OPAQUE, context->background);
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
  devicecontext* context = livecontext(dc);
  if (!context || !text || count < 0 || !size) return FALSE;
  const std::string measured(text, static_cast<size_t>(count));
  if (context->device) {
    *size = context->device->textextent(measured);
  } else {
    // With nowhere to draw, the Win32 dialog's font measures it.
    *size = {win32textwidth(measured), win32textheight()};
  }
  return TRUE;
}
