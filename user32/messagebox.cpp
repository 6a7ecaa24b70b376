// Message boxes, which the backend shows, and icons, which the resources our layer reads
// do not carry.
#include "user32/layer.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  dialogbackend* backend = currentdialogbackend();
  if (!backend) return 0;  // nothing can show it: the call fails, as Win32 reports with 0
  // Win32 titles a box without a caption "Error".
  int answer = backend->messagebox(livewindow(owner), text ? text : "",
                                   caption ? caption : "Error", type);
  dialogactive(livewindow(owner));
  return answer;
}

// The program asks for icon 101. The script our layer reads holds only the form; the icon
// is in the Windows resources, and on Linux the window takes the program's icon from its
// desktop identity (desktop/desktopidentity.h). A departure from Win32: user32/README.md.
HICON LoadIconA(HINSTANCE, LPCSTR) {
  return nullptr;
}
