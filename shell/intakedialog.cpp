// The Intake Closing from Cam Card dialog: the closing point the form's intake field asks
// for, from the duration and centerline a cam card gives; "Use" writes it into the form.
#include <cstring>

#include "engine/camcard.h"
#include "engine/quantities.h"
#include "form/decimalreader.h"
#include "form/fieldlimits.h"
#include "form/ids.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"

namespace {

// The dialog is modal, so one is open at a time; WM_INITDIALOG starts it afresh.
struct intakestate {
  HWND mainform;
  char closing[figuresize];  // the answer's figure, what "Use" writes; empty before one
};
intakestate state;

void workout(HWND dialog) {
  state.closing[0] = '\0';
  clearanswer(dialog, idintakeanswer, idintakeuse);
  float duration = 0.0f;
  float centerline = 0.0f;
  if (!readtoolnumber(dialog, idintakeduration, &duration) || duration < 180.0f ||
      duration > 360.0f) {
    showtoolerror(dialog, "Enter an intake duration from 180 to 360 degrees");
    return;
  }
  if (!readtoolnumber(dialog, idintakecenterline, &centerline) || centerline < 80.0f ||
      centerline > 140.0f) {
    showtoolerror(dialog, "Enter an intake centerline from 80 to 140 degrees");
    return;
  }
  // The figure is checked as the form will read it back from its field after "Use".
  char figure[figuresize];
  formatfigure(figure, intakeclosingabdc(duration, centerline), 1);
  float closing = 0.0f;
  if (readfieldvalue(figure, &closing) != fieldreading::number ||
      !intakeclosewithinlimits(closing)) {
    char message[errormessagesize] = "Intake closing ";
    appendtext(message, errormessagesize, figure);
    appendtext(message, errormessagesize, " is outside 10 to 90 degrees ABDC");
    showtoolerror(dialog, message);
    return;
  }
  std::strcpy(state.closing, figure);
  char answer[errormessagesize] = "Intake closes at ";
  appendtext(answer, errormessagesize, figure);
  appendtext(answer, errormessagesize, " degrees ABDC");
  SetDlgItemTextA(dialog, idintakeanswer, answer);
  EnableWindow(GetDlgItem(dialog, idintakeuse), TRUE);
}

void use(HWND dialog) {
  if (state.closing[0] == '\0') return;  // no answer yet: the button is disabled
  writeonform(state.mainform, idintakeclose, state.closing);
  EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK intakeclosingproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      state = {reinterpret_cast<HWND>(lparam), ""};
      limittoolfield(dialog, idintakeduration);
      limittoolfield(dialog, idintakecenterline);
      return TRUE;  // the dialog manager focuses the first field
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case idintakeworkout:
          workout(dialog);
          break;
        case idintakeuse:
          use(dialog);
          break;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          break;
      }
      break;
  }
  return 0;
}
