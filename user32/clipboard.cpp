// The clipboard, text only: open for one window (or the thread) at a time, emptied and given
// CF_TEXT in a memory block, which it then owns. The text itself lives with the backend.
// Text only: a departure from Win32 (user32/README.md).
#include <cstring>

#include "user32/layer.h"

namespace {

bool isopen = false;
// The block GetClipboardData handed out last, the clipboard's until the next change.
HGLOBAL handedout = nullptr;

void forgethandedout() {
  if (handedout != nullptr) GlobalFree(handedout);
  handedout = nullptr;
}

}  // namespace

BOOL OpenClipboard(HWND) {
  if (isopen) return FALSE;
  isopen = true;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!isopen) return FALSE;
  isopen = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  dialogbackend* backend = currentdialogbackend();
  if (!isopen || backend == nullptr) return FALSE;
  forgethandedout();
  backend->emptyclipboard();
  return TRUE;
}

// Takes the block: its text up to the terminator, never past the block's end.
HANDLE SetClipboardData(UINT format, HANDLE data) {
  dialogbackend* backend = currentdialogbackend();
  if (!isopen || format != CF_TEXT || data == nullptr || backend == nullptr) return nullptr;
  const char* bytes = static_cast<const char*>(GlobalLock(data));
  if (bytes == nullptr) return nullptr;
  SIZE_T size = GlobalSize(data);
  const void* end = std::memchr(bytes, '\0', size);
  std::string text(bytes, end != nullptr ? static_cast<const char*>(end) - bytes : size);
  GlobalUnlock(data);
  forgethandedout();
  backend->setclipboardtext(text);
  GlobalFree(data);  // the clipboard's now, and its text is kept
  return data;
}

HANDLE GetClipboardData(UINT format) {
  dialogbackend* backend = currentdialogbackend();
  if (!isopen || format != CF_TEXT || backend == nullptr) return nullptr;
  std::string text;
  if (!backend->clipboardtext(&text)) return nullptr;
  forgethandedout();
  handedout = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (char* bytes = static_cast<char*>(GlobalLock(handedout))) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(handedout);
  }
  return handedout;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  dialogbackend* backend = currentdialogbackend();
  std::string text;
  return format == CF_TEXT && backend != nullptr && backend->clipboardtext(&text);
}
