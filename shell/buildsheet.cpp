// The build sheet's figures: the engine quantities and the clearance volume the static
// ratio was worked out from, each through the engine's formatter, as the form writes them.
#include "shell/buildsheet.h"

#include <cstring>

#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/operatorinput.h"
#include "shell/buildcommands.h"
#include "shell/tooldialog.h"

const char* const sheetlabels[sheetitems] = {
    "Build",
    "Bore",
    "Stroke",
    "Rod length",
    "Single cylinder displacement",
    "Twin cylinder displacement",
    "Chamber",
    "Dome (a dish negative)",
    "Deck volume",
    "Gasket volume",
    "Clearance volume",
    "Static compression ratio",
    "Intake closing (ABDC at .053\")",
    "Corrected compression ratio",
    "Cranking compression",
    "Quench",
};

namespace {

// The figure as a field of the form takes it, then its unit.
void figure(buildsheet* sheet, sheetitem item, double value, int decimals, const char* unit) {
  char text[figuresize];
  formatfigure(text, value, decimals);
  char* out = sheet->value[item];
  out[0] = '\0';
  appendtext(out, sheetvaluesize, text);
  appendtext(out, sheetvaluesize, unit);
}

void displacement(buildsheet* sheet, sheetitem item, double inches, double centimetres) {
  formattext(sheet->value[item], sheetvaluesize, "%2.2f ci (%4.2f cc)", inches, centimetres);
}

void ratio(buildsheet* sheet, sheetitem item, float value) {
  formattext(sheet->value[item], sheetvaluesize, "%2.2f:1", double{value});
}

}  // namespace

void fillbuildsheet(const char* name, buildsheet* sheet) {
  std::memset(sheet, 0, sizeof *sheet);
  appendtext(sheet->value[sheetname], sheetvaluesize, name[0] != '\0' ? name : "not saved");
  figure(sheet, sheetbore, quantities.bore, 3, " in");
  figure(sheet, sheetstroke, quantities.stroke, 3, " in");
  // The input step reads the rod length only with an intake closing to go with it.
  if (quantities.calccorrected != 0) figure(sheet, sheetrodlength, quantities.rodlength, 3, " in");
  // The twin as the results box shows it: twice the single cylinder, in double.
  displacement(sheet, sheetsingle, quantities.cubicinches, quantities.cubiccentimeters);
  displacement(sheet, sheettwin, 2.0 * quantities.cubicinches, 2.0 * quantities.cubiccentimeters);
  const clearancevolume volumes = workoutclearance();
  figure(sheet, sheetdeck, volumes.deck, 2, " cc");
  figure(sheet, sheetgasket, volumes.gasket, 2, " cc");
  if (quantities.calccompression != 0) {
    figure(sheet, sheetchamber, quantities.chamber, 2, " cc");
    figure(sheet, sheetdome, quantities.dome, 2, " cc");
    figure(sheet, sheetclearance, volumes.total, 2, " cc");
    ratio(sheet, sheetstatic, quantities.compressionratio);
    if (quantities.calccorrected != 0) {
      figure(sheet, sheetclosing, quantities.intakeclose, 1, " degrees");
      ratio(sheet, sheetcorrected, quantities.correctedcompression);
      formattext(sheet->value[sheetcranking], sheetvaluesize, "%2.1f psi",
                 double{quantities.crankingcompression});
    }
  }
  // The piston's distance from the head at top dead centre: its height below the deck
  // (negative above it) and the gasket between them.
  const double quench = double{quantities.pistonheight} + quantities.gasketthickness;
  if (quench > 0)
    figure(sheet, sheetquench, quench, 3, " in");
  else
    appendtext(sheet->value[sheetquench], sheetvaluesize, "the piston reaches the head");
}

int buildsheettext(const buildsheet& sheet, const char* lineend, char (&out)[buildsheettextsize]) {
  out[0] = '\0';
  for (int item = 0; item < sheetitems; ++item) {
    if (sheet.value[item][0] == '\0') continue;
    appendtext(out, buildsheettextsize, sheetlabels[item]);
    appendtext(out, buildsheettextsize, ": ");
    appendtext(out, buildsheettextsize, sheet.value[item]);
    appendtext(out, buildsheettextsize, lineend);
  }
  return static_cast<int>(std::strlen(out));
}

bool workoutsheet(HWND mainform, buildsheet* sheet) {
  if (getoperatorinput(mainform) != 0 || calculatecompression(mainform) != 0) {
    MessageBoxA(mainform, quantities.errormessagestring, "Error", MB_ICONERROR);
    return false;
  }
  char name[sheetvaluesize];
  openbuildname(name, sizeof name);
  fillbuildsheet(name, sheet);
  return true;
}
