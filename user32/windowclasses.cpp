// Window classes the program registers, and the default window procedure their own
// procedures hand the rest to. A control of such a class is made from a CONTROL row of a
// template that names it; every message for it goes to the class's procedure.
#include <cctype>
#include <memory>
#include <vector>

#include "user32/layer.h"

struct windowclassrecord {
  std::string name;
  WNDPROC procedure;
  HINSTANCE instance;
};

namespace {

std::vector<std::unique_ptr<windowclassrecord>> classes;

// Win32 class names are compared without regard to case.
bool samename(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return i == a.size() && b[i] == '\0';
}

}  // namespace

const windowclassrecord* findwindowclass(const std::string& name) {
  for (const std::unique_ptr<windowclassrecord>& c : classes)
    if (samename(c->name, name.c_str())) return c.get();
  return nullptr;
}

LRESULT classprocedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  return control->windowclass->procedure(control, message, wparam, lparam);
}

WORD RegisterClassA(const WNDCLASSA* windowclass) {
  if (!windowclass || !windowclass->lpfnWndProc || !windowclass->lpszClassName) return 0;
  const char* name = windowclass->lpszClassName;
  // A class named by an atom, or one registered already, is refused as on Win32.
  if (reinterpret_cast<uintptr_t>(name) >> 16 == 0 || *name == '\0' || findwindowclass(name))
    return 0;
  classes.push_back(std::make_unique<windowclassrecord>(
      windowclassrecord{name, windowclass->lpfnWndProc, windowclass->hInstance}));
  // Win32's class atoms lie from 0xC000 up.
  return static_cast<WORD>(0xC000 + classes.size() - 1);
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE) {
  if (!name || reinterpret_cast<uintptr_t>(name) >> 16 == 0) return FALSE;
  for (auto at = classes.begin(); at != classes.end(); ++at) {
    if (!samename((*at)->name, name)) continue;
    if (classinuse(at->get())) return FALSE;
    classes.erase(at);
    return TRUE;
  }
  return FALSE;
}

void forgetwindowclasses() {
  classes.clear();
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!livecontrol(window)) return 0;
  if (systemkey(window, message, wparam, lparam)) return 0;
  switch (message) {
    case WM_SETTEXT:
      settext(window, reinterpret_cast<const char*>(lparam));
      return TRUE;
    case WM_PAINT: {
      // Nothing drawn, but the window is painted: no WM_PAINT follows until it is invalid.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 0;
  }
  return 0;
}

// The cursor is the backend's: any name gives a handle that stands for the arrow.
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) {
  static char arrow;
  return reinterpret_cast<HCURSOR>(&arrow);
}
