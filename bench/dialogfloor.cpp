// The floor of the Windows program's start: the program's own form, from the same
// resources, made and shown by the system's dialog manager with no code of the program
// behind it, and the same message loop. What compcalc.exe costs at start beyond this is
// what its own code, and the DLLs it loads, add.
#include <windows.h>

#include "form/ids.h"

namespace {

INT_PTR CALLBACK floorproc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) {
    DestroyWindow(dialog);
    PostQuitMessage(0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showcommand) {
  HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(iddialog), nullptr, floorproc, 0);
  if (dialog == nullptr) return 1;
  ShowWindow(dialog, showcommand);
  UpdateWindow(dialog);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    if (IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
