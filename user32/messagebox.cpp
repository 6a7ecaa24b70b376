// Message boxes, which the backend shows, and icons, which our resources do not carry.
#include "user32/layer.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  dialogbackend* backend = currentdialogbackend();
  if (!backend) return 0;  // nothing can show it: the call fails, as Win32 reports with 0
  // Win32 titles a box without a caption "Error".
  return backend->messagebox(livewindow(owner), text ? text : "", caption ? caption : "Error",
                             type);
}

// The program asks for icon 101, which the resources leave out on purpose.
HICON LoadIconA(HINSTANCE, LPCSTR) {
  return nullptr;
}
