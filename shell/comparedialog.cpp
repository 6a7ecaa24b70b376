// The Compare Builds dialog: the form as it stands beside builds read from files, each
// worked out as the form would work it out, without touching the form's fields, choices
// or figures. Add Build... reads a build into the next column, Remove takes the chosen
// one away, and Copy Table puts the table on the clipboard.
#include "engine/quantities.h"
#include "form/buildform.h"
#include "form/ids.h"
#include "shell/buildcommands.h"
#include "shell/comparecontrol.h"
#include "shell/comparetable.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"
#include "shell/winmain.h"

namespace {

// The radio buttons that choose a build's column, in order from the second column.
constexpr int choosers[comparecolumns - 1] = {idcomparechoose1, idcomparechoose2,
                                              idcomparechoose3};

// The table, its text for the screen reader and the session, and the buttons that fit it.
void showtable(HWND dialog) {
  const comparison& table = showncomparison();
  static char text[comparetablesize];
  comparetabletext(table, "\n", text);
  HWND control = GetDlgItem(dialog, idcomparetable);
  SetWindowTextA(control, text);
  InvalidateRect(control, nullptr, FALSE);
  for (int i = 0; i < comparecolumns - 1; ++i) {
    const bool present = i + 1 < table.count;
    HWND chooser = GetDlgItem(dialog, choosers[i]);
    SetWindowTextA(chooser, present ? table.columns[i + 1].heading : "No build");
    EnableWindow(chooser, present);
  }
  if (table.chosen > 0)
    CheckRadioButton(dialog, choosers[0], choosers[comparecolumns - 2],
                     choosers[table.chosen - 1]);
  else
    CheckRadioButton(dialog, choosers[0], choosers[comparecolumns - 2], 0);
  EnableWindow(GetDlgItem(dialog, idcompareadd), table.count < comparecolumns);
  EnableWindow(GetDlgItem(dialog, idcompareremove), table.chosen > 0);
}

void addbuild(HWND dialog) {
  comparison& table = showncomparison();
  if (table.count >= comparecolumns) return;
  build read;
  char name[sheetvaluesize];
  if (!choosebuildtoread(dialog, &read, name, sizeof name)) return;
  // A build from a file starts from nothing, as in a program that has just opened it.
  workoutcolumn(read, enginequantities{}, name, name, &table.columns[table.count]);
  table.chosen = table.count;
  ++table.count;
  showtable(dialog);
}

void removebuild(HWND dialog) {
  comparison& table = showncomparison();
  if (table.chosen <= 0 || table.chosen >= table.count) return;
  for (int i = table.chosen; i + 1 < table.count; ++i) table.columns[i] = table.columns[i + 1];
  --table.count;
  if (table.chosen >= table.count) table.chosen = table.count - 1;
  showtable(dialog);
  // The focus leaves a button that is no longer there to press for the one beside it.
  if (!IsWindowEnabled(GetFocus())) SetFocus(GetDlgItem(dialog, idcompareadd));
}

void copytable(HWND dialog) {
  static char text[comparetablesize];
  const int length = comparetabletext(showncomparison(), textlineend, text);
  copytooltext(dialog, text, length, "The table could not be copied");
}

}  // namespace

bool opencomparebuilds(HWND) {
  return registercompareclass(hInst);
}

INT_PTR CALLBACK comparebuildsproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND mainform = reinterpret_cast<HWND>(lparam);
      comparison& table = showncomparison();
      table.count = 1;
      table.chosen = 0;
      char name[sheetvaluesize];
      openbuildname(name, sizeof name);
      // The form as Calculate would work it out now, from the figures it holds.
      workoutcolumn(readformbuild(mainform), quantities, "This form", name, &table.columns[0]);
      showtable(dialog);
      return TRUE;  // the dialog manager focuses Add Build...
    }
    case WM_COMMAND: {
      const int command = LOWORD(wparam);
      comparison& table = showncomparison();
      for (int i = 0; i < comparecolumns - 1; ++i)
        if (command == choosers[i] && i + 1 < table.count) {
          table.chosen = i + 1;
          showtable(dialog);
        }
      if (command == idcompareadd) addbuild(dialog);
      if (command == idcompareremove) removebuild(dialog);
      if (command == idcomparecopy) copytable(dialog);
      if (command == IDCANCEL) EndDialog(dialog, IDCANCEL);
      break;
    }
  }
  return 0;
}
