// The Build Sheet dialog: the whole build, one item a line, worked out by the form's own
// input step and calculation; Copy puts it on the clipboard and Save As HTML... keeps it
// as a page to print or send.
#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/buildform.h"
#include "form/ids.h"
#include "form/inputsource.h"
#include "shell/buildcommands.h"
#include "shell/buildsheet.h"
#include "shell/sheetpage.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"

namespace {

// The dialog is modal, one at a time: its figures are worked out before it opens.
struct sheetstate {
  buildsheet sheet;
  bool charted;  // the build has an intake closing and a rod length: the page has a chart
  chartfigures chart;
};
sheetstate state;

int settingnamed(int field) {
  for (int i = 0; i < buildsettingcount; ++i)
    if (buildsettings[i].kind == settingkind::text && buildsettings[i].firstid == field) return i;
  return -1;
}

// The chart's figures for the page, as the chart works them out: each degree typed into
// the intake closing field of the form as it stands, by the input step over a copy of the
// form, so the form itself is not touched. The quantities are left as the form's run left
// them. False when a degree fails.
bool samplechart(HWND mainform, chartfigures* f) {
  const enginequantities formrun = quantities;
  f->staticratio = formrun.compressionratio;
  f->formcloses = true;
  f->formclosing = formrun.intakeclose;
  f->formcorrected = formrun.correctedcompression;
  f->formcranking = formrun.crankingcompression;
  build form = readformbuild(mainform);
  const int closing = settingnamed(idintakeclose);
  bool sampled = true;
  for (int i = 0; i < chartclosings && sampled; ++i) {
    char degree[figuresize];
    formattext(degree, figuresize, "%1.0f", static_cast<double>(chartfirstclosing + i));
    settext(&form, closing, degree);
    quantities = formrun;
    sampled = getbuildinput(&form) == 0 && calculatecompression(nullptr) == 0 &&
              quantities.calccorrected != 0;
    f->corrected[i] = quantities.correctedcompression;
    f->cranking[i] = quantities.crankingcompression;
  }
  quantities = formrun;
  return sampled;
}

void copysheet(HWND dialog) {
  static char text[buildsheettextsize];
  const int length = buildsheettext(state.sheet, textlineend, text);
  copytooltext(dialog, text, length, "The sheet could not be copied");
}

void savepage(HWND dialog) {
  static char page[sheetpagesize];
  const std::size_t length =
      sheetpagetext(state.sheet, state.charted ? &state.chart : nullptr, page);
  savepagecommand(dialog, page, length);
}

}  // namespace

bool openbuildsheet(HWND mainform) {
  if (!workoutsheet(mainform, &state.sheet)) return false;
  state.charted = quantities.calccompression != 0 && quantities.calccorrected != 0 &&
                  samplechart(mainform, &state.chart);
  return true;
}

INT_PTR CALLBACK buildsheetproc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      // One item a line, as a static text breaks lines on every platform.
      static char text[buildsheettextsize];
      buildsheettext(state.sheet, "\n", text);
      SetDlgItemTextA(dialog, idsheettext, text);
      return TRUE;  // the dialog manager focuses Copy
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case idsheetcopy:
          copysheet(dialog);
          break;
        case idsheetsavehtml:
          savepage(dialog);
          break;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          break;
      }
      break;
  }
  return 0;
}
