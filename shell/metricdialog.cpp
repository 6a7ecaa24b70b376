// The Metric Entry dialog: bore, stroke, rod length, piston height and the head gasket in
// millimetres; "Use" writes each one given into the form in inches, as the form's fields
// take them, and leaves the fields left empty as the form has them.
#include <cstring>
#include <initializer_list>

#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/buildform.h"
#include "form/decimalreader.h"
#include "form/fieldlimits.h"
#include "form/ids.h"
#include "form/inputsource.h"
#include "shell/tooldialog.h"
#include "shell/tools.h"

namespace {

constexpr double millimetresperinch = 25.4;

HWND mainform;  // the dialog is modal: one at a time

// One field of the dialog: empty (not given), or its figure in inches as the form's field
// will take it, and the value the form will read back from that figure.
struct metricvalue {
  bool given;
  char inches[figuresize];
  float read;
};

// Reads a field as the form reads its own: blank is not given; false for text that is no
// number of millimetres.
bool readmetric(HWND dialog, int id, metricvalue* value) {
  char text[holdingstringsize];
  GetDlgItemTextA(dialog, id, text, holdingstringsize);
  *value = {false, "", 0.0f};
  float millimetres = 0.0f;
  const fieldreading reading = readfieldvalue(text, &millimetres);
  if (reading == fieldreading::blank) return true;
  if (reading != fieldreading::number) return false;
  if (!formatfigure(value->inches, millimetres / millimetresperinch, 3)) return false;
  value->given = true;
  return readfieldvalue(value->inches, &value->read) == fieldreading::number;
}

void showmillimetres(HWND dialog, const char* before, double low, double high) {
  char message[errormessagesize];
  formattext(message, errormessagesize, "%1.2f", low * millimetresperinch);
  char text[errormessagesize] = "";
  appendtext(text, errormessagesize, before);
  appendtext(text, errormessagesize, message);
  formattext(message, errormessagesize, " to %1.2f mm", high * millimetresperinch);
  appendtext(text, errormessagesize, message);
  showtoolerror(dialog, text);
}

// The bore and stroke the gasket bore and rod length are checked against: the dialog's, or
// else the form's as its own input step reads them, from a copy of the form; not known
// for one the form cannot read.
void formborestroke(const metricvalue& bore, const metricvalue& stroke, bool* boreknown,
                    float* formbore, bool* strokeknown, float* formstroke) {
  *boreknown = bore.given;
  *formbore = bore.read;
  *strokeknown = stroke.given;
  *formstroke = stroke.read;
  if (bore.given && stroke.given) return;
  const enginequantities kept = quantities;
  build form = readformbuild(mainform);
  // The message is the step's only when it failed: otherwise an earlier press's.
  const char* failed = getbuildinput(&form) != 0 ? quantities.errormessagestring : "";
  const bool boreread = std::strcmp(failed, "You must specify a bore size") != 0 &&
                        std::strcmp(failed, "Invalid bore size") != 0;
  const bool strokeread = boreread &&
                          std::strcmp(failed, "You must specify a stroke length") != 0 &&
                          std::strcmp(failed, "Invalid stroke length") != 0;
  if (!bore.given && boreread) {
    *boreknown = true;
    *formbore = quantities.bore;
  }
  if (!stroke.given && strokeread) {
    *strokeknown = true;
    *formstroke = quantities.stroke;
  }
  quantities = kept;
}

void use(HWND dialog) {
  metricvalue bore, stroke, rod, height, gasketbore, thickness;
  if (!readmetric(dialog, idmetricbore, &bore) ||
      (bore.given && (bore.read <= 0.0f || bore.read > 6.0f)))
    return showtoolerror(dialog, "Enter a bore above 0 and up to 152.4 mm");
  if (!readmetric(dialog, idmetricstroke, &stroke) ||
      (stroke.given && (stroke.read <= 0.0f || stroke.read > 6.0f)))
    return showtoolerror(dialog, "Enter a stroke above 0 and up to 152.4 mm");
  bool boreknown = false, strokeknown = false;
  float formbore = 0.0f, formstroke = 0.0f;
  formborestroke(bore, stroke, &boreknown, &formbore, &strokeknown, &formstroke);
  // The rod length as the form checks it with an intake closing: from the stroke to three
  // strokes.
  const bool rodread = readmetric(dialog, idmetricrod, &rod);
  if (!rodread || (rod.given && strokeknown &&
                   (rod.read < formstroke || rod.read > 3.0f * static_cast<double>(formstroke)))) {
    if (!strokeknown) return showtoolerror(dialog, "Enter a rod length in mm");
    return showmillimetres(dialog, "Enter a rod length from ", formstroke,
                           3.0f * static_cast<double>(formstroke));
  }
  if (!readmetric(dialog, idmetricheight, &height) ||
      (height.given && (height.read < 0.0f || !pistonheightwithinlimits(height.read))))
    return showtoolerror(dialog, "Enter a piston height from 0 to 7.6 mm");
  if (!readmetric(dialog, idmetricgasketbore, &gasketbore) ||
      (gasketbore.given && boreknown && gasketbore.read > formbore + 0.5)) {
    if (!boreknown) return showtoolerror(dialog, "Enter a gasket bore in mm");
    char message[errormessagesize];
    formattext(message, errormessagesize, "Enter a gasket bore up to %1.2f mm",
               (formbore + 0.5) * millimetresperinch);
    return showtoolerror(dialog, message);
  }
  if (!readmetric(dialog, idmetricthickness, &thickness) ||
      (thickness.given && !gasketthicknesswithinlimits(thickness.read)))
    return showtoolerror(dialog, "Enter a gasket thickness from 0 to 2.52 mm");

  // Every value is one the form takes: each is written as the operator would write it.
  if (bore.given) {
    chooseonform(mainform, idboreother);
    writeonform(mainform, idborefield, bore.inches);
  }
  if (stroke.given) {
    chooseonform(mainform, idstrokeother);
    writeonform(mainform, idstrokefield, stroke.inches);
  }
  if (rod.given) writeonform(mainform, idrodlength, rod.inches);
  if (height.given) {
    const bool above = IsDlgButtonChecked(dialog, idmetricabove) == BST_CHECKED;
    chooseonform(mainform, above ? idheightabove : idheightbelow);
    writeonform(mainform, above ? idheightabovefield : idheightbelowfield, height.inches);
  }
  if (gasketbore.given) writeonform(mainform, idgasketbore, gasketbore.inches);
  if (thickness.given) writeonform(mainform, idgasketthickness, thickness.inches);
  EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK metricentryproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      mainform = reinterpret_cast<HWND>(lparam);
      for (int field : {idmetricbore, idmetricstroke, idmetricrod, idmetricheight,
                        idmetricgasketbore, idmetricthickness})
        limittoolfield(dialog, field);
      CheckRadioButton(dialog, idmetricbelow, idmetricabove, idmetricbelow);
      return TRUE;  // the dialog manager focuses the first field
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case idmetricuse:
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
