// The chart's figures come from the form itself: each degree is typed into its intake
// closing field and read by the input step, so every point is what the form would show.
#include "shell/charttable.h"

#include <cstring>

#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "form/operatorinput.h"
#include "shell/tooldialog.h"

namespace {

// The field's text is at most the form's 64 characters, or what a build wrote there.
constexpr int closingtextsize = 256;

bool calculateform(HWND mainform) {
  return getoperatorinput(mainform) == 0 && calculatecompression(mainform) == 0;
}

void showchartfailure(HWND mainform, const char* message) {
  MessageBoxA(mainform, message, "Error", MB_ICONERROR);
}

const char nochart[] = "Enter a dome option, a chamber and the rod length for the chart";

// Every degree with the closing typed in: nullptr, or the message of the first degree that
// fails or gives no corrected ratio.
const char* sampleclosings(HWND mainform, chartfigures* figures) {
  for (int i = 0; i < chartclosings; ++i) {
    char degree[figuresize];
    formattext(degree, figuresize, "%1.0f", static_cast<double>(chartfirstclosing + i));
    SetDlgItemTextA(mainform, idintakeclose, degree);
    if (!calculateform(mainform)) return quantities.errormessagestring;
    if (quantities.calccorrected == 0) return nochart;
    figures->corrected[i] = quantities.correctedcompression;
    figures->cranking[i] = quantities.crankingcompression;
  }
  return nullptr;
}

}  // namespace

bool workoutchart(HWND mainform, chartfigures* figures) {
  const enginequantities pressed = quantities;
  if (!calculateform(mainform)) {
    showchartfailure(mainform, quantities.errormessagestring);
    return false;
  }
  if (quantities.calccompression == 0) {
    showchartfailure(mainform, nochart);
    return false;
  }
  figures->staticratio = quantities.compressionratio;
  figures->formcloses = quantities.calccorrected != 0;
  figures->formclosing = quantities.intakeclose;
  figures->formcorrected = quantities.correctedcompression;
  figures->formcranking = quantities.crankingcompression;
  // A form without a closing of its own has not had its rod length checked: the first
  // degree may fail on it. The degrees are then worked out from where the form stood when
  // the chart was asked for, so a failure leaves the quantities as that one press of
  // Calculate with the degree typed in would, not half of two calculations.
  if (!figures->formcloses) quantities = pressed;

  char typed[closingtextsize];
  GetDlgItemTextA(mainform, idintakeclose, typed, closingtextsize);
  const char* failure = sampleclosings(mainform, figures);
  // The operator's closing is back before any box shows: the form is as they left it.
  SetDlgItemTextA(mainform, idintakeclose, typed);
  if (failure != nullptr) {
    showchartfailure(mainform, failure);
    return false;
  }
  calculateform(mainform);  // the quantities as the form's own closing leaves them
  return true;
}

int charttabletext(const chartfigures& figures, const char* lineend, char (&text)[charttablesize]) {
  text[0] = '\0';
  appendtext(text, charttablesize, "Intake closing\tCorrected ratio\tCranking psi");
  appendtext(text, charttablesize, lineend);
  for (int i = 0; i < chartclosings; ++i) {
    char closing[figuresize];
    char ratio[figuresize];
    char pressure[figuresize];
    formattext(closing, figuresize, "%1.0f", static_cast<double>(chartfirstclosing + i));
    formattext(ratio, figuresize, "%2.2f", double{figures.corrected[i]});
    formattext(pressure, figuresize, "%2.1f", double{figures.cranking[i]});
    appendtext(text, charttablesize, closing);
    appendtext(text, charttablesize, "\t");
    appendtext(text, charttablesize, ratio);
    appendtext(text, charttablesize, "\t");
    appendtext(text, charttablesize, pressure);
    appendtext(text, charttablesize, lineend);
  }
  return static_cast<int>(std::strlen(text));
}

chartfigures& shownchart() {
  static chartfigures figures;
  return figures;
}
