// The figures of the intake closing chart: for each whole degree from the form's lowest
// closing to its highest, the corrected ratio and cranking pressure the form shows with
// that closing typed into its field, and the copyable table of them.
#pragma once
#include "platform.h"

constexpr int chartfirstclosing = 10;  // degrees after BDC: the form's limits
constexpr int chartlastclosing = 90;
constexpr int chartclosings = chartlastclosing - chartfirstclosing + 1;

struct chartfigures {
  float corrected[chartclosings];  // by degree from chartfirstclosing
  float cranking[chartclosings];
  float staticratio;
  bool formcloses;    // the form has an intake closing of its own: the chart marks it
  float formclosing;  // its closing, corrected ratio and cranking pressure
  float formcorrected;
  float formcranking;
};

// Runs the form's input step and calculation as Calculate does, then once with each degree
// typed into the intake closing field, and puts the field back as it was. False, with the
// failure's message in an error box over the form, when the form fails a check or has no
// dome option, chamber or rod length; the form's quantities are then the failed run's.
bool workoutchart(HWND mainform, chartfigures* figures);

// The table as a spreadsheet takes it: a header line, then "closing\tratio\tpsi" for each
// degree, the ratio as "%2.2f" and the pressure as "%2.1f" through the engine's formatter,
// every line ended with lineend. Returns the length; text holds at least charttablesize.
constexpr int charttablesize = 4096;
int charttabletext(const chartfigures& figures, const char* lineend, char (&text)[charttablesize]);

// The figures the open chart shows: the chart dialog is modal, one at a time.
chartfigures& shownchart();
