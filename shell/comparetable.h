// Builds side by side: the form as it stands and builds read from files, each worked out
// as the form would work it out, by the items of the build sheet; a row whose figures
// differ is marked. What the Compare Builds dialog shows and copies.
#pragma once
#include "engine/quantities.h"
#include "form/build.h"
#include "shell/buildsheet.h"

// The form's column and up to three builds beside it.
constexpr int comparecolumns = 4;

struct comparecolumn {
  char heading[sheetvaluesize];  // "This form", or the build file's name
  bool refused;                  // the form would refuse the build: message says why
  char message[errormessagesize];
  buildsheet sheet;
};

struct comparison {
  int count;
  comparecolumn columns[comparecolumns];
  int chosen;  // the build column Remove takes away (1 and up); 0 while there is none
};

// Works the build out into *column by the form's own input step and calculation, over a
// copy of the build, starting from the engine quantities start; the quantities are then
// put back as they were, so the form's own figures are untouched.
void workoutcolumn(const build& b, const enginequantities& start, const char* heading,
                   const char* name, comparecolumn* column);

// The figure a column shows for an item: a refused build's message stands in its first
// figure, and it has no other.
const char* comparecell(const comparecolumn& column, int item);

// Whether the columns show different figures for an item (the build's name aside).
bool comparerowdiffers(const comparison& table, int item);

// The table as a spreadsheet takes it, each line ended with lineend: a header of the
// columns' headings, then one line an item, "Differs" marking the rows that differ.
// Returns the length; out holds at least comparetablesize.
constexpr int comparetablesize = 8192;
int comparetabletext(const comparison& table, const char* lineend,
                     char (&out)[comparetablesize]);

// The comparison the open dialog shows: it is modal, one at a time.
comparison& showncomparison();
