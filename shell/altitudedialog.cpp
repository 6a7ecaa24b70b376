// The Cranking Compression at Altitude dialog: what the cranking gauge reads at the
// operator's elevation for the engine on the form, beside the form's sea-level figure.
#include "engine/altitude.h"
#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"

namespace {

// The dialog is modal, so one is open at a time; WM_INITDIALOG starts it afresh.
HWND mainform;

void workout(HWND dialog) {
  clearanswer(dialog, idaltitudeanswer, 0);
  if (!calculatemainform(dialog, mainform)) return;
  if (quantities.calccompression == 0 || quantities.calccorrected == 0) {
    showtoolerror(dialog, "Enter the intake closing and rod length for cranking pressure");
    return;
  }
  float elevation = 0.0f;
  if (!readtoolnumber(dialog, idelevation, &elevation) || elevation < -1000.0f ||
      elevation > 15000.0f) {
    showtoolerror(dialog, "Enter an elevation from -1000 to 15000 ft");
    return;
  }
  const float cranking = crankingatelevation(quantities.correctedcompression, elevation);
  // Whole feet, and a little below sea level is sea level: "0 ft", not "-0 ft".
  char feet[figuresize];
  formatfigure(feet, elevation, 0);
  char answer[errormessagesize] = "Cranking Compression at ";
  appendtext(answer, errormessagesize, feet);
  char pressures[errormessagesize];
  formattext(pressures, errormessagesize, " ft = %2.1fpsi (sea level %2.1fpsi)", double{cranking},
             double{quantities.crankingcompression});
  appendtext(answer, errormessagesize, pressures);
  SetDlgItemTextA(dialog, idaltitudeanswer, answer);
}

}  // namespace

INT_PTR CALLBACK crankingaltitudeproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      mainform = reinterpret_cast<HWND>(lparam);
      limittoolfield(dialog, idelevation);
      return TRUE;  // the dialog manager focuses the field
    case WM_COMMAND:
      if (LOWORD(wparam) == idaltitudeworkout) workout(dialog);
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      break;
  }
  return 0;
}
