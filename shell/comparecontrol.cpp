// The compare table's window procedure: every paint draws the whole table, the chosen
// build's column shaded, the rows whose figures differ tinted and starred.
#include "shell/comparecontrol.h"
#include "shell/ownclass.h"

#include <cstring>

#include "form/ids.h"
#include "shell/comparetable.h"

namespace {

// Draws the comparison straight from the shared table that showncomparison returns, keeping no
// copy or layout of its own between paints. On WM_PAINT compareprocedure passes that table to
// painttable, which measures the text, places the columns, then lays down shades, grid and text in
// that order. A change to the table therefore shows once the control is invalidated.
// registercompareclass has to succeed before a window of the class can be created.
constexpr COLORREF tablebackground = RGB(255, 255, 255);
constexpr COLORREF tablegrid = RGB(215, 215, 215);
constexpr COLORREF tabletext = RGB(0, 0, 0);
constexpr COLORREF differsshade = RGB(255, 240, 190);
constexpr COLORREF chosenshade = RGB(205, 225, 255);
constexpr int gap = 6;  // pixels either side of a cell's text

int widthof(HDC dc, const char* text) {
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  return size.cx;
}

void fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT area{left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void text(HDC dc, int x, int y, const char* what) {
  TextOutA(dc, x, y, what, static_cast<int>(std::strlen(what)));
}

void painttable(HDC dc, const RECT& client, const comparison& table) {
  fill(dc, client.left, client.top, client.right, client.bottom, tablebackground);
  // Selected before anything is measured, since column widths and row height depend on the font.
  HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, tabletext);
  SIZE line{0, 0};
  GetTextExtentPoint32A(dc, "Ag", 2, &line);
  const int rowheight = line.cy + 4;

  // Each column as wide as its widest text: the labels (with the mark), then each build.
  int x[comparecolumns + 2];
  // x[0] is the left edge of the labels, x[i + 1] that of build i, and x[count + 1] the right edge
  // of the table; four builds use x[0] to x[5], the whole array.
  x[0] = client.left;
  int labels = widthof(dc, "* ");
  // Room for the mark is kept beside every label, so the label column keeps its width when a row
  // starts or stops differing.
  for (int item = 0; item < sheetitems; ++item)
    if (widthof(dc, sheetlabels[item]) + widthof(dc, "* ") > labels)
      labels = widthof(dc, sheetlabels[item]) + widthof(dc, "* ");
  x[1] = x[0] + labels + 2 * gap;
  for (int i = 0; i < table.count; ++i) {
    int widest = widthof(dc, table.columns[i].heading);
    for (int item = 0; item < sheetitems; ++item) {
      const int width = widthof(dc, comparecell(table.columns[i], item));
      if (width > widest) widest = width;
    }
    x[i + 2] = x[i + 1] + widest + 2 * gap;
  }
  const int bottom = client.top + (sheetitems + 1) * rowheight;

  // Column 0 is the form and cannot be chosen, so 0 shades nothing; chosen 2 shades from x[3] to
  // x[4].
  if (table.chosen > 0 && table.chosen < table.count)
    fill(dc, x[table.chosen + 1], client.top, x[table.chosen + 2], bottom, chosenshade);
  // Tinted after the chosen column, so a differing row covers its shade where they cross.
  for (int item = 0; item < sheetitems; ++item) {
    const int top = client.top + (item + 1) * rowheight;
    if (comparerowdiffers(table, item))
      fill(dc, x[0], top, x[table.count + 1], top + rowheight, differsshade);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, tablegrid);
  HGDIOBJ previous = SelectObject(dc, pen);
  // Each line takes the last pixel of its row: at a row height of 20, the heading's lies at 19 and
  // item 0 starts at 20.
  for (int row = 1; row <= sheetitems + 1; ++row) {
    MoveToEx(dc, x[0], client.top + row * rowheight - 1, nullptr);
    LineTo(dc, x[table.count + 1], client.top + row * rowheight - 1);
  }
  for (int column = 1; column <= table.count + 1; ++column) {
    MoveToEx(dc, x[column] - 1, client.top, nullptr);
    LineTo(dc, x[column] - 1, bottom);
  }
  SelectObject(dc, previous);
  DeleteObject(pen);

  for (int i = 0; i < table.count; ++i)
    text(dc, x[i + 1] + gap, client.top + 2, table.columns[i].heading);
  for (int item = 0; item < sheetitems; ++item) {
    const int y = client.top + (item + 1) * rowheight + 2;
    char label[sheetvaluesize] = "";
    if (comparerowdiffers(table, item)) std::strcpy(label, "* ");
    std::strncat(label, sheetlabels[item], sizeof label - std::strlen(label) - 1);
    text(dc, x[0] + gap, y, label);
    for (int i = 0; i < table.count; ++i)
      text(dc, x[i + 1] + gap, y, comparecell(table.columns[i], item));
  }
  SelectObject(dc, font);
}

LRESULT CALLBACK compareprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      if (dc != nullptr) painttable(dc, client, showncomparison());
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
  }
  // WM_SETTEXT ends up here, so the window keeps the text the dialog sets without painting it.
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

bool registercompareclass(HINSTANCE instance) {
  static bool registered = false;
  return registerownclass(instance, compareclass, compareprocedure, &registered);
}
