// Our stand-in for the window classes, placement and painting calls of USER32 and the few
// GDI32 calls a control of the program's own class paints itself with, by their documented
// values and meanings. A backend realises the drawing (user32/paintdevice.h).
#pragma once
#include "user32/user32.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef struct HDC__* HDC;  // a device context: where a paint draws, with its pens and colours
typedef struct HPEN__* HPEN;
typedef struct HBRUSH__* HBRUSH;
typedef struct HFONT__* HFONT;
typedef struct HCURSOR__* HCURSOR;
typedef void* HGDIOBJ;
typedef DWORD COLORREF;  // 0x00BBGGRR

struct SIZE {
  LONG cx;
  LONG cy;
};
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};
struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

#define RGB(r, g, b)                                                                             \
  (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                         (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>((c)&0xFF))
#define GetGValue(c) (static_cast<BYTE>(((c) >> 8) & 0xFF))
#define GetBValue(c) (static_cast<BYTE>(((c) >> 16) & 0xFF))
#define MAKELPARAM(lo, hi)                                         \
  (static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(lo)) | \
                       (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))

#define WM_SIZE 0x0005
#define WM_PAINT 0x000F
#define WM_ERASEBKGND 0x0014
#define WM_GETMINMAXINFO 0x0024
#define SIZE_RESTORED 0

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define IDC_ARROW MAKEINTRESOURCEA(32512)

#define PS_SOLID 0
#define TRANSPARENT 1
#define OPAQUE 2
#define WHITE_BRUSH 0
#define BLACK_PEN 7
#define DEFAULT_GUI_FONT 17

// Window classes: a control of a registered class is made with it from a dialog template,
// and its procedure takes every message sent or dispatched to it.
WORD RegisterClassA(const WNDCLASSA* windowclass);
// Refused while a window of the class lives, as on Win32.
BOOL UnregisterClassA(LPCSTR name, HINSTANCE instance);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);

// Placement, in pixels: a control's rectangle in its dialog's client area. Moving one to a
// new size sends it WM_SIZE. MapDialogRect turns dialog units into the dialog's pixels.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL MapDialogRect(HWND dialog, RECT* rect);

// Painting: an invalidated window is sent WM_PAINT once nothing else is waiting, and its
// procedure draws between BeginPaint and EndPaint.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

// GDI: solid pens and brushes, the dialog's font, lines, text and its extent.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HGDIOBJ GetStockObject(int which);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);
