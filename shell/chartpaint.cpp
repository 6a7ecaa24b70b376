// The chart's paint, in GDI calls alone, so Windows and our layer draw it from this code.
// The margins are measured from the labels' own extents, so the labels fit at any font.
#include "shell/chartpaint.h"

#include <cmath>
#include <cstring>

#include "engine/numberformat.h"
#include "shell/chartscale.h"
#include "shell/tooldialog.h"

namespace {

constexpr int gap = 4;  // pixels between a label and what it labels
constexpr int ticklength = 4;
constexpr int swatchlength = 18;  // the legend's sample of each line
constexpr int closingstep = 10;   // degrees between the ticks across

struct chartlayout {
  HDC dc;
  RECT client;
  RECT plot;  // the curves' area, inside the axes
  chartscale ratio;
  chartscale pressure;
  int textheight;
};

SIZE extentof(HDC dc, const char* text) {
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  return size;
}

// A label is drawn whole or not at all: none may run outside the chart.
void drawlabel(const chartlayout& c, int x, int y, const char* text, COLORREF colour) {
  const SIZE size = extentof(c.dc, text);
  if (x < c.client.left || y < c.client.top || x + size.cx > c.client.right ||
      y + size.cy > c.client.bottom)
    return;
  SetTextColor(c.dc, colour);
  TextOutA(c.dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void ticktext(char (&text)[figuresize], const chartscale& scale, int tick) {
  const char* const formats[] = {"%1.0f", "%1.1f", "%1.2f", "%1.3f", "%1.4f"};
  const int decimals = scale.decimals < 0 ? 0 : scale.decimals > 4 ? 4 : scale.decimals;
  formattext(text, figuresize, formats[decimals], tickvalue(scale, tick));
}

int widestticklabel(HDC dc, const chartscale& scale) {
  int widest = 0;
  for (int tick = 0; tick < tickcount(scale); ++tick) {
    char text[figuresize];
    ticktext(text, scale, tick);
    const SIZE size = extentof(dc, text);
    if (size.cx > widest) widest = size.cx;
  }
  return widest;
}

// Screen positions of a closing and of a value on a scale, within the plot.
int xof(const chartlayout& c, double closing) {
  const double share = (closing - chartfirstclosing) / (chartlastclosing - chartfirstclosing);
  return c.plot.left + static_cast<int>(std::lround(share * (c.plot.right - 1 - c.plot.left)));
}
int yof(const chartlayout& c, const chartscale& scale, double value) {
  const double share = (value - scale.low) / (scale.high - scale.low);
  return c.plot.bottom - 1 -
         static_cast<int>(std::lround(share * (c.plot.bottom - 1 - c.plot.top)));
}

void line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Lines in a pen of their own, which goes again once drawn.
template <typename draw>
void withpen(HDC dc, COLORREF colour, int width, draw drawing) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ previous = SelectObject(dc, pen);
  drawing();
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void drawgrid(const chartlayout& c) {
  withpen(c.dc, chartgrid, 1, [&c] {
    for (int tick = 1; tick + 1 < tickcount(c.ratio); ++tick) {
      const int y = yof(c, c.ratio, tickvalue(c.ratio, tick));
      line(c.dc, c.plot.left, y, c.plot.right, y);
    }
    for (int closing = chartfirstclosing + closingstep; closing < chartlastclosing;
         closing += closingstep)
      line(c.dc, xof(c, closing), c.plot.top, xof(c, closing), c.plot.bottom);
  });
}

void drawaxes(const chartlayout& c) {
  const RECT& p = c.plot;
  withpen(c.dc, chartaxis, 1, [&] {
    line(c.dc, p.left - 1, p.top, p.left - 1, p.bottom);
    line(c.dc, p.right, p.top, p.right, p.bottom);
    line(c.dc, p.left - 1, p.bottom, p.right + 1, p.bottom);
    for (int tick = 0; tick < tickcount(c.ratio); ++tick) {
      const int y = yof(c, c.ratio, tickvalue(c.ratio, tick));
      line(c.dc, p.left - 1 - ticklength, y, p.left - 1, y);
    }
    for (int tick = 0; tick < tickcount(c.pressure); ++tick) {
      const int y = yof(c, c.pressure, tickvalue(c.pressure, tick));
      line(c.dc, p.right, y, p.right + 1 + ticklength, y);
    }
    for (int closing = chartfirstclosing; closing <= chartlastclosing; closing += closingstep)
      line(c.dc, xof(c, closing), p.bottom, xof(c, closing), p.bottom + ticklength + 1);
  });
}

void drawticklabels(const chartlayout& c) {
  const int half = c.textheight / 2;
  for (int tick = 0; tick < tickcount(c.ratio); ++tick) {
    char text[figuresize];
    ticktext(text, c.ratio, tick);
    const int y = yof(c, c.ratio, tickvalue(c.ratio, tick)) - half;
    // Each axis's figures in its curve's colour, so it reads which is which.
    drawlabel(c, c.plot.left - 1 - ticklength - gap - extentof(c.dc, text).cx, y, text,
              chartcorrected);
  }
  for (int tick = 0; tick < tickcount(c.pressure); ++tick) {
    char text[figuresize];
    ticktext(text, c.pressure, tick);
    const int y = yof(c, c.pressure, tickvalue(c.pressure, tick)) - half;
    drawlabel(c, c.plot.right + 1 + ticklength + gap, y, text, chartcranking);
  }
  for (int closing = chartfirstclosing; closing <= chartlastclosing; closing += closingstep) {
    char text[figuresize];
    formattext(text, figuresize, "%1.0f", static_cast<double>(closing));
    const int x = xof(c, closing) - extentof(c.dc, text).cx / 2;
    drawlabel(c, x, c.plot.bottom + ticklength + gap, text, chartaxis);
  }
  const char across[] = "Intake closing, degrees ABDC";
  const int x = (c.plot.left + c.plot.right - extentof(c.dc, across).cx) / 2;
  drawlabel(c, x, c.plot.bottom + ticklength + gap + c.textheight + gap / 2, across, chartaxis);
}

void drawcurves(const chartlayout& c, const chartfigures& f) {
  POINT corrected[chartclosings];
  POINT cranking[chartclosings];
  for (int i = 0; i < chartclosings; ++i) {
    const int x = xof(c, chartfirstclosing + i);
    corrected[i] = {x, yof(c, c.ratio, f.corrected[i])};
    cranking[i] = {x, yof(c, c.pressure, f.cranking[i])};
  }
  withpen(c.dc, chartstatic, 1, [&] {
    const int y = yof(c, c.ratio, f.staticratio);
    line(c.dc, c.plot.left, y, c.plot.right, y);
  });
  withpen(c.dc, chartcranking, 2, [&] { Polyline(c.dc, cranking, chartclosings); });
  withpen(c.dc, chartcorrected, 2, [&] { Polyline(c.dc, corrected, chartclosings); });
}

// The form's closing: a line across the plot and its figures beside it, on the side with
// room for them.
void drawmarker(const chartlayout& c, const chartfigures& f) {
  const int x = xof(c, f.formclosing);
  withpen(c.dc, chartmarker, 1, [&] { line(c.dc, x, c.plot.top, x, c.plot.bottom); });
  char closing[figuresize], ratio[figuresize], pressure[figuresize], text[96] = "";
  formattext(closing, figuresize, "%1.1f", double{f.formclosing});
  formattext(ratio, figuresize, "%2.2f", double{f.formcorrected});
  formattext(pressure, figuresize, "%2.1f", double{f.formcranking});
  appendtext(text, sizeof text, closing);
  appendtext(text, sizeof text, " ABDC: ");
  appendtext(text, sizeof text, ratio);
  appendtext(text, sizeof text, ":1, ");
  appendtext(text, sizeof text, pressure);
  appendtext(text, sizeof text, "psi");
  const int width = extentof(c.dc, text).cx;
  const int right = x + gap;
  const int left = x - gap - width;
  drawlabel(c, right + width <= c.plot.right ? right : left, c.plot.top + gap, text, chartmarker);
}

// The legend across the top: each line's sample and name, as far as they fit.
void drawlegend(const chartlayout& c) {
  struct entry {
    const char* name;
    COLORREF colour;
  };
  const entry entries[] = {{"Corrected ratio", chartcorrected},
                           {"Cranking psi", chartcranking},
                           {"Static ratio", chartstatic}};
  int x = c.plot.left;
  const int y = c.client.top + gap;
  for (const entry& e : entries) {
    const int width = swatchlength + gap + extentof(c.dc, e.name).cx;
    if (x + width > c.client.right) return;
    withpen(c.dc, e.colour, 2,
            [&] { line(c.dc, x, y + c.textheight / 2, x + swatchlength, y + c.textheight / 2); });
    drawlabel(c, x + swatchlength + gap, y, e.name, e.colour);
    x += width + 3 * gap;
  }
}

void extremes(const float* values, int count, double* least, double* most) {
  *least = *most = values[0];
  for (int i = 1; i < count; ++i) {
    if (values[i] < *least) *least = values[i];
    if (values[i] > *most) *most = values[i];
  }
}

}  // namespace

void paintchart(HDC dc, const RECT& client, const chartfigures& f) {
  HBRUSH background = CreateSolidBrush(chartbackground);
  FillRect(dc, &client, background);
  DeleteObject(background);
  HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);

  chartlayout c{dc, client, {}, {}, {}, static_cast<int>(extentof(dc, "0").cy)};
  double least = 0, most = 0;
  extremes(f.corrected, chartclosings, &least, &most);
  if (f.staticratio > most) most = f.staticratio;
  c.ratio = roundscale(least, most, 5);
  extremes(f.cranking, chartclosings, &least, &most);
  c.pressure = roundscale(least, most, 5);

  // Room for the tick labels either side, the legend above and two rows of text below.
  c.plot.left = client.left + gap + widestticklabel(dc, c.ratio) + gap + ticklength + 1;
  c.plot.right = client.right - gap - widestticklabel(dc, c.pressure) - gap - ticklength - 1;
  c.plot.top = client.top + 2 * gap + c.textheight + gap + c.textheight / 2;
  c.plot.bottom = client.bottom - gap - 2 * c.textheight - gap - ticklength - gap;
  // Too small a window shows the background alone, rather than a chart nobody can read.
  if (c.plot.right - c.plot.left >= 40 && c.plot.bottom - c.plot.top >= 30) {
    drawgrid(c);
    drawcurves(c, f);
    if (f.formcloses) drawmarker(c, f);
    drawaxes(c);
    drawticklabels(c);
    drawlegend(c);
  }
  SelectObject(dc, font);
}
