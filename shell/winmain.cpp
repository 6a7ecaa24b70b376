// The program's entry point: creates the form, presets two fields, opens the build the
// command line names, and runs the message loop until the dialog has been destroyed.
#include "shell/winmain.h"

#include "form/ids.h"
#include "form/startform.h"
#include "shell/buildcommands.h"
#include "shell/dialogproc.h"

HINSTANCE hInst;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showcommand) {
  // First of all: the dialog procedure loads its icon from hInst while the dialog is made.
  hInst = instance;
  HWND dialog = CreateDialogParamA(hInst, MAKEINTRESOURCEA(iddialog), nullptr, WndProc, 0);
  if (dialog == nullptr) {
    MessageBoxA(nullptr, "Window creation failed", "ERROR", MB_ICONERROR);
    return 0;
  }
  ShowWindow(dialog, showcommand);
  UpdateWindow(dialog);

  // The usual head gasket, and the piston flush with the deck.
  SetDlgItemTextA(dialog, idgasketthickness, startgasketthickness);
  CheckRadioButton(dialog, idheightzero, idheightabove, startpistonheight);
  openstartbuild(dialog);

  // Ctrl+O and Ctrl+S: the program's own keys, taken before the dialog manager's.
  HACCEL accelerators = LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(idaccelerators));

  // GetMessageA gives -1 on error; like any other non-zero result it keeps the loop going.
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    if (IsWindow(dialog) && TranslateAcceleratorA(dialog, accelerators, &message)) continue;
    // The dialog manager takes the keys that move through the form, Enter and Escape.
    if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
