// The Target Compression dialog: which chamber, dome, gasket thickness or piston height
// gives the static ratio the operator wants, with everything else as the form has it; the
// answer is checked by the engine's own calculation with the figure the field would take.
// "Use" writes that figure into the form.
#include <cstring>

#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "engine/targetratio.h"
#include "form/decimalreader.h"
#include "form/fieldlimits.h"
#include "form/ids.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"

namespace {

// What can be solved for, in the order of the dialog's radio buttons.
struct solvable {
  int choice;  // the dialog's radio button
  solvedinput input;
  const char* name;       // as the answer names it
  const char* limitname;  // as the answer names it when no value will do
  const char* unit;
  int decimals;  // as the form's field takes it
  bool (*withinlimits)(float);
  int formbutton;  // the form's option for it, 0 for a field of its own
  int formfield;
};
const solvable solvables[] = {
    {idsolvechamber, solvedinput::chamber, "Chamber volume", "chamber volume", "cc", 2,
     chamberwithinlimits, idchamberother, idchamberfield},
    {idsolvedome, solvedinput::dome, "Dome volume", "dome volume", "cc", 2, domewithinlimits,
     iddomevolume, iddomefield},
    {idsolvegasket, solvedinput::gasketthickness, "Gasket thickness", "gasket thickness", "", 3,
     gasketthicknesswithinlimits, 0, idgasketthickness},
    {idsolveheight, solvedinput::pistonheight, "Piston height", "piston height", "", 3,
     pistonheightwithinlimits, idheightbelow, idheightbelowfield},
};

// The dialog is modal, so one is open at a time; WM_INITDIALOG starts it afresh.
struct targetstate {
  HWND mainform;
  const solvable* solved;   // what the answer gives, nullptr until "Use" can write it
  bool abovedeck;           // a piston height above the deck: written as its size
  char figure[figuresize];  // what "Use" writes
};
targetstate state;

const solvable& chosen(HWND dialog) {
  for (const solvable& s : solvables)
    if (IsDlgButtonChecked(dialog, s.choice) == BST_CHECKED) return s;
  return solvables[0];  // the dialog starts with the first checked; a group keeps one
}

void showanswer(HWND dialog, const char* answer, const solvable* usable) {
  state.solved = usable;
  SetDlgItemTextA(dialog, idtargetanswer, answer);
  EnableWindow(GetDlgItem(dialog, idtargetuse), usable != nullptr ? TRUE : FALSE);
}

void shownone(HWND dialog, const solvable& s, float target) {
  char ratio[figuresize];
  formattext(ratio, figuresize, "%2.2f", double{target});
  char answer[errormessagesize] = "No ";
  appendtext(answer, errormessagesize, s.limitname);
  appendtext(answer, errormessagesize, " within the form's limits gives ");
  appendtext(answer, errormessagesize, ratio);
  appendtext(answer, errormessagesize, ":1");
  showanswer(dialog, answer, nullptr);
}

// The solved value as the field would take it, checked by the form's limits and worked
// back through the calculation; "No ..." when the form would refuse it.
void answerfor(HWND dialog, const solvable& s, float target) {
  double value = inputforclearance(s.input, clearancefortarget(target));
  bool above = s.input == solvedinput::pistonheight && value < 0;
  char figure[figuresize];
  float read = 0.0f;
  float ratio = 0.0f;
  if (!formatfigure(figure, above ? -value : value, s.decimals) ||
      readfieldvalue(figure, &read) != fieldreading::number ||
      !s.withinlimits(above ? -read : read) ||
      staticratiowith(s.input, above ? -read : read, &ratio) != 0) {
    shownone(dialog, s, target);
    return;
  }
  char ratiotext[figuresize];
  formattext(ratiotext, figuresize, "%2.2f", double{ratio});
  char answer[errormessagesize] = "";
  appendtext(answer, errormessagesize, s.name);
  appendtext(answer, errormessagesize, " ");
  appendtext(answer, errormessagesize, figure);
  appendtext(answer, errormessagesize, s.unit);
  if (s.input == solvedinput::pistonheight)
    appendtext(answer, errormessagesize, above ? " above deck" : " below deck");
  appendtext(answer, errormessagesize, " gives ");
  appendtext(answer, errormessagesize, ratiotext);
  appendtext(answer, errormessagesize, ":1");
  state.abovedeck = above;
  std::strcpy(state.figure, figure);
  showanswer(dialog, answer, &s);
}

void solve(HWND dialog) {
  state.solved = nullptr;
  clearanswer(dialog, idtargetanswer, idtargetuse);
  if (!calculatemainform(dialog, state.mainform)) return;
  if (quantities.calccompression == 0) {
    showtoolerror(dialog, "Enter a dome option and a chamber to solve for a ratio");
    return;
  }
  float target = 0.0f;
  if (!readtoolnumber(dialog, idtargetratio, &target) || target < 1.5f || target > 30.0f) {
    showtoolerror(dialog, "Enter a target ratio from 1.5 to 30");
    return;
  }
  answerfor(dialog, chosen(dialog), target);
}

// Into the form as the operator would: the option first, so its field is enabled.
void use(HWND dialog) {
  const solvable* s = state.solved;
  if (s == nullptr) return;  // no usable answer: the button is disabled
  int button = state.abovedeck ? idheightabove : s->formbutton;
  int field = state.abovedeck ? idheightabovefield : s->formfield;
  if (button != 0) chooseonform(state.mainform, button);
  writeonform(state.mainform, field, state.figure);
  EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK targetcompressionproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      state = {reinterpret_cast<HWND>(lparam), nullptr, false, ""};
      CheckRadioButton(dialog, idsolvechamber, idsolveheight, idsolvechamber);
      limittoolfield(dialog, idtargetratio);
      return TRUE;  // the dialog manager focuses the first field
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case idtargetsolve:
          solve(dialog);
          break;
        case idtargetuse:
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
