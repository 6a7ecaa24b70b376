// The main dialog's procedure: keeps each option's field enabled only while the option is
// chosen, fills in the gasket bore or rod length that goes with a common bore or stroke,
// runs a calculation and shows its results or the first error, opens the Tools dialogs,
// and closes the program.
#include "shell/dialogproc.h"

#include <cstddef>

#include "engine/calculation.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "form/operatorinput.h"
#include "form/presets.h"
#include "shell/buildcommands.h"
#include "shell/tools.h"
#include "shell/winmain.h"

namespace {

// The title is the dialog's caption too (form/ids.h). Each paragraph is one line: the box
// breaks it to its own width.
const char abouttext[] =
    programtitle " V" COMPCALC_VERSION "\n"
    "\n"
    "Displacement, static and corrected compression ratio and cranking pressure for V-twin "
    "engines, from measured or catalogue dimensions.\n"
    "Cranking pressure is an estimate: confirm with a gauge.";

template <std::size_t n>
const presetbutton* findpreset(const presetbutton (&table)[n], int id) {
  for (const presetbutton& preset : table)
    if (preset.id == id) return &preset;
  return nullptr;
}

// A radio button was chosen: a common bore brings its gasket bore, a common stroke its
// rod length; then only the field owned by the chosen button of the group stays enabled.
// Disabling a field leaves its text in place.
void chooseoption(HWND dialog, int button) {
  if (const presetbutton* bore = findpreset(borepresets, button))
    SetDlgItemTextA(dialog, idgasketbore, bore->linkedtext);
  if (const presetbutton* stroke = findpreset(strokepresets, button))
    if (stroke->linkedtext != nullptr) SetDlgItemTextA(dialog, idrodlength, stroke->linkedtext);
  for (const ownedfield& owned : ownedfields)
    if (owned.button / 100 == button / 100)
      EnableWindow(GetDlgItem(dialog, owned.field), owned.button == button);
}

// Typing and pasting stop at the limit; the program's own writes (WM_SETTEXT) do not.
void limitfield(HWND dialog, int field) {
  SendMessageA(GetDlgItem(dialog, field), EM_LIMITTEXT, fieldtextlimit, 0);
}

void calculate(HWND dialog) {
  if (getoperatorinput(dialog) != 0 || calculatecompression(dialog) != 0) {
    MessageBoxA(dialog, quantities.errormessagestring, "Error", MB_ICONERROR);
    return;
  }
  MessageBoxA(dialog, quantities.answerstring, "Calculation Results", MB_OK);
}

void runcommand(HWND dialog, int command) {
  if (command == idcalculate)
    calculate(dialog);
  else if (command == idexit && keepchangesornot(dialog))
    DestroyWindow(dialog);
  else if (command == idnewbuild)
    newbuildcommand(dialog);
  else if (command == idopenbuild)
    openbuildcommand(dialog);
  else if (command == idsavebuild)
    savebuildcommand(dialog);
  else if (command == idsavebuildas)
    savebuildascommand(dialog);
  else if (command == idabout)
    MessageBoxA(dialog, abouttext, "About ...", MB_ICONINFORMATION);
  else if (isradiobutton(command))
    chooseoption(dialog, command);
  else
    opentool(dialog, command);  // a Tools menu item opens its dialog
  // Anything else, such as an edit field's change notification, needs nothing.
}

}  // namespace

// Returns 0 for every message so the dialog manager's own handling follows; for
// WM_INITDIALOG that leaves the first focus to it.
INT_PTR CALLBACK WndProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      forgetbuild();
      // Icon 101 is the program's own drawing (resources/windows.rc), so the dialog's title
      // bar and the taskbar show it. A departure from the form as first described, whose
      // resources carried no icon and so left the dialog the system's. On Linux our layer
      // finds none (the window shows the program's icon from the desktop identity instead),
      // and this sets a null icon, which changes nothing.
      HICON icon = LoadIconA(hInst, MAKEINTRESOURCEA(idicon));
      SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
      for (const ownedfield& owned : ownedfields) limitfield(dialog, owned.field);
      for (int field : freefields) limitfield(dialog, field);
      break;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
    case WM_COMMAND:
      // The low word is the control or menu item; the high word (notification) is not used.
      runcommand(dialog, LOWORD(wparam));
      break;
  }
  return 0;
}
