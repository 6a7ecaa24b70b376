// The build sheet: the whole build on one page, one item a line, worked out by the form's
// own input step and calculation. The Build Sheet dialog shows it and the Compare Builds
// dialog sets builds side by side by its items.
#pragma once
#include "platform.h"

enum sheetitem {
  sheetname,
  sheetbore,
  sheetstroke,
  sheetrodlength,
  sheetsingle,
  sheettwin,
  sheetchamber,
  sheetdome,
  sheetdeck,
  sheetgasket,
  sheetclearance,
  sheetstatic,
  sheetclosing,
  sheetcorrected,
  sheetcranking,
  sheetquench,
  sheetitems
};

// Each item's label, as the sheet's lines and the compare table's rows start.
extern const char* const sheetlabels[sheetitems];

// Room for one item's figure and unit ("1642.68 cc", "the piston reaches the head"), and
// for the build's name as the window shows it, cut at a character's end beyond that.
constexpr int sheetvaluesize = 256;

// Each item's figure with its unit; empty for one the build does not have (no rod length
// or corrected ratio without an intake closing and rod length, no volumes or ratio
// without a dome option and a chamber).
struct buildsheet {
  char value[sheetitems][sheetvaluesize];
};

// The sheet of the engine quantities as a successful input step and calculation leave
// them, named name (the build's file name, or "" for "not saved").
void fillbuildsheet(const char* name, buildsheet* sheet);

// The sheet as text: "Label: value" for each item it has, each line ended with lineend.
// Returns the length; out holds at least buildsheettextsize.
constexpr int buildsheettextsize = 4096;
int buildsheettext(const buildsheet& sheet, const char* lineend, char (&out)[buildsheettextsize]);

// Runs the form's input step and calculation, as Calculate does, and fills the sheet of
// what it found; false, with the form's message in an error box over the form, when a
// check fails.
bool workoutsheet(HWND mainform, buildsheet* sheet);
