// The comparison's figures, each column from a copy of its build, and its text.
#include "shell/comparetable.h"

#include <cstring>

#include "engine/calculation.h"
#include "form/inputsource.h"
#include "shell/tooldialog.h"

// Turns each build into a column of text and compares those columns. workoutcolumn runs the form's
// input step and calculation through the global quantities, so it saves them first and restores
// them whether or not the build is refused. comparecell decides what a column shows, and
// comparerowdiffers and comparetabletext both go through it, so marks and copied text agree with
// the figures on show.
void workoutcolumn(const build& b, const enginequantities& start, const char* heading,
                   const char* name, comparecolumn* column) {
  const enginequantities kept = quantities;
  std::memset(column, 0, sizeof *column);
  appendtext(column->heading, sheetvaluesize, heading);
  build copy = b;  // the input step may raise its gasket bore
  quantities = start;
  // A refused input step skips the calculation; either failure's message is copied out before
  // quantities is restored over it.
  if (getbuildinput(&copy) != 0 || calculatecompression(nullptr) != 0) {
    column->refused = true;
    appendtext(column->message, errormessagesize, quantities.errormessagestring);
    appendtext(column->sheet.value[sheetname], sheetvaluesize,
               name[0] != '\0' ? name : "not saved");
  } else {
    fillbuildsheet(name, &column->sheet);
  }
  quantities = kept;
}

const char* comparecell(const comparecolumn& column, int item) {
  if (!column.refused || item == sheetname) return column.sheet.value[item];
  return item == sheetname + 1 ? column.message : "";
}

bool comparerowdiffers(const comparison& table, int item) {
  if (item == sheetname) return false;
  // Comparing with column 0 is enough: columns that all match it match each other. One column
  // alone gives false.
  for (int i = 1; i < table.count; ++i)
    if (std::strcmp(comparecell(table.columns[i], item), comparecell(table.columns[0], item)) != 0)
      return true;
  return false;
}

int comparetabletext(const comparison& table, const char* lineend,
                     char (&out)[comparetablesize]) {
  out[0] = '\0';
  for (int i = 0; i < table.count; ++i) {
    appendtext(out, comparetablesize, "\t");
    appendtext(out, comparetablesize, table.columns[i].heading);
  }
  appendtext(out, comparetablesize, "\tDiffers");
  appendtext(out, comparetablesize, lineend);
  for (int item = 0; item < sheetitems; ++item) {
    appendtext(out, comparetablesize, sheetlabels[item]);
    for (int i = 0; i < table.count; ++i) {
      appendtext(out, comparetablesize, "\t");
      appendtext(out, comparetablesize, comparecell(table.columns[i], item));
    }
    // The tab is written even without a yes, so every line has the same number of cells.
    appendtext(out, comparetablesize, comparerowdiffers(table, item) ? "\tyes" : "\t");
    appendtext(out, comparetablesize, lineend);
  }
  return static_cast<int>(std::strlen(out));
}

comparison& showncomparison() {
  // Static storage starts zeroed, so count is 0 until the dialog sets it.
  static comparison table;
  return table;
}
