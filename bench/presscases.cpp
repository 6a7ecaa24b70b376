// The measured forms: the typical calculation (bore 3.875, stroke 4.250, an empty dome,
// the 85cc chamber, zero height, .030 gasket, intake closing at 30), and variations of it
// that stop at each of the calculation's three stages or fail a check.
#include "bench/presscases.h"

#include <cstring>

#include "engine/calculation.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "form/operatorinput.h"
#include "user32/backend.h"

// The fields the dialog procedure fills when bore 3.875 and stroke 4.250 are clicked are
// written here, since the benchmark's dialog runs no procedure of the program's.
// Kept by hand at a few lines a case, its fields and expectation together.
// clang-format off
const presscase presscases[] = {
    // Every stage: displacement, static ratio, corrected ratio and cranking pressure.
    {"fivelines",
     {204, 305, iddomevolume, 505, idheightzero, 0},
     {{idgasketbore, "3.875"}, {idrodlength, "7.440"}, {idgasketthickness, ".030"},
      {idintakeclose, "30"}, {0, nullptr}},
     0, 5, nullptr},
    // No intake closing: the static ratio is the last result.
    {"threelines",
     {204, 305, iddomevolume, 505, idheightzero, 0},
     {{idgasketbore, "3.875"}, {idrodlength, "7.440"}, {idgasketthickness, ".030"},
      {0, nullptr}},
     0, 3, nullptr},
    // No dome option: displacement alone, every check still walked.
    {"twolines",
     {204, 305, 505, idheightzero, 0},
     {{idgasketbore, "3.875"}, {idrodlength, "7.440"}, {idgasketthickness, ".030"},
      {idintakeclose, "30"}, {0, nullptr}},
     0, 2, nullptr},
    // The last check of the walk fails: the whole form is read first.
    {"failingrod",
     {204, 305, iddomevolume, 505, idheightzero, 0},
     {{idgasketbore, "3.875"}, {idrodlength, "30"}, {idgasketthickness, ".030"},
      {idintakeclose, "30"}, {0, nullptr}},
     1, 0, "Invalid Connecting Rod Length"},
    // A failure whose message carries a formatted number.
    {"failingheight",
     {204, 305, iddomevolume, 505, idheightbelow, 0},
     {{idgasketbore, "3.875"}, {idheightbelowfield, "0.5"}, {idgasketthickness, ".030"},
      {0, nullptr}},
     1, 0, "Invalid piston height 0.50"},
};
// clang-format on
const int presscasecount = sizeof presscases / sizeof presscases[0];

std::string fillform(HWND dialog, const presscase& press) {
  for (const int* button = press.buttons; *button != 0; ++button) {
    if (!clickcontrol(GetDlgItem(dialog, *button)))
      return "button " + std::to_string(*button) + " could not be clicked";
  }
  for (const fieldtext* field = press.fields; field->text != nullptr; ++field) {
    if (!SetDlgItemTextA(dialog, field->id, field->text))
      return "field " + std::to_string(field->id) + " could not be written";
  }
  return {};
}

int pressonce(HWND dialog) {
  int status = getoperatorinput(dialog);
  if (status == 0) calculatecompression(dialog);
  return status;
}

namespace {
int linesof(const char* text) {
  int lines = *text ? 1 : 0;
  for (; *text; ++text) lines += *text == '\n';
  return lines;
}
}  // namespace

std::string checkpress(HWND dialog, const presscase& press) {
  quantities.answerstring[0] = '\0';
  int status = pressonce(dialog);
  if (status != press.status) return "the input step returned " + std::to_string(status);
  if (status != 0) {
    if (std::strcmp(quantities.errormessagestring, press.message) != 0)
      return std::string("the message was \"") + quantities.errormessagestring + "\"";
    return {};
  }
  if (linesof(quantities.answerstring) != press.resultlines)
    return std::string("the results were \"") + quantities.answerstring + "\"";
  return {};
}
