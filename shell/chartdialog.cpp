// The Corrected Compression by Intake Closing dialog: the chart of the form's engine over
// every closing, resizable with the chart filling it, and its table for the clipboard.
#include "form/ids.h"
#include "shell/chartcontrol.h"
#include "shell/charttable.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"
#include "shell/winmain.h"

namespace {

// The smallest the operator may make it on Windows: as it opened.
POINT smallest;

// The chart takes all the room the buttons leave, at the template's margins.
void layout(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  RECT margins{7, 7, 5, 9};   // left and top margin, between the buttons, above them
  RECT button{56, 14, 0, 8};  // a button's width and height; below them
  MapDialogRect(dialog, &margins);
  MapDialogRect(dialog, &button);
  const int buttony = client.bottom - button.bottom - button.top;
  const int closex = client.right - margins.left - button.left;
  const int copyx = closex - margins.right - button.left;
  MoveWindow(GetDlgItem(dialog, idchart), margins.left, margins.top,
             client.right - 2 * margins.left, buttony - margins.bottom - margins.top, TRUE);
  MoveWindow(GetDlgItem(dialog, idcopytable), copyx, buttony, button.left, button.top, TRUE);
  MoveWindow(GetDlgItem(dialog, idclose), closex, buttony, button.left, button.top, TRUE);
}

// The table as CF_TEXT, with this platform's line ends.
void copytable(HWND dialog) {
  static char table[charttablesize];
  const int length = charttabletext(shownchart(), textlineend, table);
  copytooltext(dialog, table, length, "The table could not be copied");
}

}  // namespace

INT_PTR CALLBACK intakechartproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      smallest = {0, 0};
      RECT frame;
      GetWindowRect(dialog, &frame);
      smallest = {frame.right - frame.left, frame.bottom - frame.top};
      layout(dialog);
      return TRUE;  // the dialog manager focuses Copy Table
    }
    case WM_SIZE:
      layout(dialog);
      break;
    case WM_GETMINMAXINFO:
      // Windows asks while it makes the window too, before WM_INITDIALOG has measured it.
      if (smallest.x > 0) reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = smallest;
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == idcopytable) copytable(dialog);
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      break;
  }
  return 0;
}

bool openintakechart(HWND mainform) {
  return registerchartclass(hInst) && workoutchart(mainform, &shownchart());
}
