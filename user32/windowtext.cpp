// A window's own text: the dialog's caption or a control's text, cut to the buffer as Win32
// cuts it, always terminated.
#include <algorithm>
#include <cstring>

#include "user32/layer.h"

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  if (!livewindow(window)) return FALSE;
  settext(window, text);
  return TRUE;
}

int GetWindowTextA(HWND window, LPSTR text, int capacity) {
  if (!text || capacity <= 0) return 0;
  size_t count = 0;
  if (livewindow(window)) {
    count = std::min(window->text.size(), static_cast<size_t>(capacity - 1));
    std::memcpy(text, window->text.data(), count);
  }
  text[count] = '\0';
  return static_cast<int>(count);
}

int GetWindowTextLengthA(HWND window) {
  return livewindow(window) ? static_cast<int>(window->text.size()) : 0;
}
