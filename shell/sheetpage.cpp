// The page: plain HTML with its style inside, and the chart drawn in SVG's own units, so it
// prints on one page at any size.
#include "shell/sheetpage.h"

#include "engine/numberformat.h"
#include "form/boundedtext.h"
#include "shell/chartscale.h"

namespace {

// The chart's drawing, in SVG units: the plot area inside margins for the tick labels,
// the legend above and the closing's axis title below.
constexpr double svgwidth = 640, svgheight = 340;
// The plot area is 528 units wide and 250 high, with equal margins of 56 at the sides for the two
// columns of tick labels. The 50 units below it hold the degree labels at +16 and the axis title
// at +36.
constexpr double plotleft = 56, plotright = 584, plottop = 40, plotbottom = 290;

// Text in the page: the markup's own characters escaped, a control character as the
// replacement character, and everything else as it is: the window's text is UTF-8, as the
// page is.
void appendescaped(boundedtext& page, const char* text) {
  // Read as unsigned, since where char is signed the bytes of a UTF-8 sequence would be negative,
  // count as below 0x20 and be replaced.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c) {
    if (*c == '&')
      append(page, "&amp;");
    else if (*c == '<')
      append(page, "&lt;");
    else if (*c == '>')
      append(page, "&gt;");
    else if (*c == '"')
      append(page, "&quot;");
    else if (*c < 0x20 || *c == 0x7f)
      append(page, "&#xfffd;");
    else
      appendchar(page, static_cast<char>(*c));
  }
}

void appendfigure(boundedtext& page, const char* format, double value) {
  char text[32];
  formattext(text, sizeof text, format, value);
  append(page, text);
}

// Linear over the sampled degrees: chartfirstclosing falls on plotleft (56) and chartlastclosing
// on plotright (584). The curves, the grid and the form's marker all use it, so they line up.
double closingx(double closing) {
  return plotleft + (closing - chartfirstclosing) * (plotright - plotleft) /
                        (chartlastclosing - chartfirstclosing);
}
// SVG's y grows downwards, so the value is taken off the bottom edge: low falls on 290 and high on
// 40. On a scale from 6 to 10, 7 gives 290 - 1 * 250 / 4 = 227.5. The scale's high must differ
// from its low.
double scaley(const chartscale& scale, double value) {
  return plotbottom - (value - scale.low) * (plotbottom - plottop) / (scale.high - scale.low);
}

// One decimal is a tenth of a unit; a point comes out as 56.0,227.5, the form a polyline's points
// take.
void appendpoint(boundedtext& page, double x, double y) {
  appendfigure(page, "%1.1f", x);
  appendchar(page, ',');
  appendfigure(page, "%1.1f", y);
}

// <text x=".." y="..">
void opentext(boundedtext& page, double x, double y, const char* anchor, const char* fill) {
  // The element is left open: the caller appends the label and then the closing tag. Anchor and
  // fill go in unescaped, so they must be plain attribute text.
  append(page, "<text x=\"");
  appendfigure(page, "%1.1f", x);
  append(page, "\" y=\"");
  appendfigure(page, "%1.1f", y);
  append(page, "\" text-anchor=\"");
  append(page, anchor);
  append(page, "\" fill=\"");
  append(page, fill);
  append(page, "\">");
}

// Extra goes in raw straight after the stroke's closing quote, so an attribute passed there must
// start with its own space; an empty string adds nothing.
void appendline(boundedtext& page, double x1, double y1, double x2, double y2, const char* stroke,
                const char* extra) {
  append(page, "<line x1=\"");
  appendfigure(page, "%1.1f", x1);
  append(page, "\" y1=\"");
  appendfigure(page, "%1.1f", y1);
  append(page, "\" x2=\"");
  appendfigure(page, "%1.1f", x2);
  append(page, "\" y2=\"");
  appendfigure(page, "%1.1f", y2);
  append(page, "\" stroke=\"");
  append(page, stroke);
  append(page, "\"");
  append(page, extra);
  append(page, "/>\n");
}

// Starts from the first value, so the results are always values of the array, whatever their sign;
// both outputs are overwritten.
void extremes(const float* values, double* least, double* most) {
  *least = *most = values[0];
  for (int i = 1; i < chartclosings; ++i) {
    if (values[i] < *least) *least = values[i];
    if (values[i] > *most) *most = values[i];
  }
}

// Each colour ties a curve or line to its legend entry, and for the ratio and the pressure to
// their tick labels too, so a change here keeps them matched.
const char ratiocolour[] = "#0046b4";
const char pressurecolour[] = "#c8281e";
const char staticcolour[] = "#787878";
const char markercolour[] = "#008c3c";

// A tick label in the scale's decimals.
void appendtick(boundedtext& page, const chartscale& scale, double value) {
  // The format is itself formatted: %% leaves a percent sign and the decimals fill the middle, so
  // 2 decimals give %1.2f.
  char format[8];
  formattext(format, sizeof format, "%%1.%1.0ff", static_cast<double>(scale.decimals));
  appendfigure(page, format, value);
}

void appendcurve(boundedtext& page, const float* values, const chartscale& scale,
                 const char* colour) {
  append(page, "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"");
  append(page, colour);
  append(page, "\" points=\"");
  for (int i = 0; i < chartclosings; ++i) {
    if (i > 0) appendchar(page, ' ');
    appendpoint(page, closingx(chartfirstclosing + i), scaley(scale, values[i]));
  }
  append(page, "\"/>\n");
}

// Works out both scales before drawing, as every height depends on them. SVG paints in document
// order, so the background comes first, then the grid, the frame, the curves and last the marker
// and legend.
void appendchart(boundedtext& page, const chartfigures& f) {
  double least = 0, most = 0;
  extremes(f.corrected, &least, &most);
  // The static ratio is drawn on the corrected ratio's scale, so the scale is widened to take it
  // in; otherwise its line could fall outside the plot.
  if (f.staticratio > most) most = f.staticratio;
  if (f.staticratio < least) least = f.staticratio;
  const chartscale ratio = roundscale(least, most, 5);
  extremes(f.cranking, &least, &most);
  const chartscale pressure = roundscale(least, most, 5);

  append(page, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ");
  appendfigure(page, "%1.0f", svgwidth);
  appendchar(page, ' ');
  appendfigure(page, "%1.0f", svgheight);
  append(page,
         "\" font-family=\"sans-serif\" font-size=\"12\" role=\"img\" "
         "aria-label=\"Corrected ratio and cranking pressure by intake closing\">\n");
  append(page, "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
  // The grid at the ratio's ticks and every ten degrees, the labels beside them.
  for (int tick = 0; tick < tickcount(ratio); ++tick) {
    // A text's y is its baseline: 4 units lower roughly centres the 12-unit digits on the grid
    // line.
    const double y = scaley(ratio, tickvalue(ratio, tick));
    appendline(page, plotleft, y, plotright, y, "#e1e1e1", "");
    opentext(page, plotleft - 6, y + 4, "end", ratiocolour);
    appendtick(page, ratio, tickvalue(ratio, tick));
    append(page, "</text>\n");
  }
  // The pressure has a scale of its own and gets labels only: its ticks need not fall on the
  // ratio's grid lines.
  for (int tick = 0; tick < tickcount(pressure); ++tick) {
    opentext(page, plotright + 6, scaley(pressure, tickvalue(pressure, tick)) + 4, "start",
             pressurecolour);
    appendtick(page, pressure, tickvalue(pressure, tick));
    append(page, "</text>\n");
  }
  for (int closing = chartfirstclosing; closing <= chartlastclosing; closing += 10) {
    const double x = closingx(closing);
    appendline(page, x, plottop, x, plotbottom, "#e1e1e1", "");
    opentext(page, x, plotbottom + 16, "middle", "#000");
    appendfigure(page, "%1.0f", closing);
    append(page, "</text>\n");
  }
  // Drawn over the ends of the grid lines, and unfilled so that the grid stays visible.
  append(page, "<rect x=\"");
  appendfigure(page, "%1.0f", plotleft);
  append(page, "\" y=\"");
  appendfigure(page, "%1.0f", plottop);
  append(page, "\" width=\"");
  appendfigure(page, "%1.0f", plotright - plotleft);
  append(page, "\" height=\"");
  appendfigure(page, "%1.0f", plotbottom - plottop);
  append(page, "\" fill=\"none\" stroke=\"#000\"/>\n");
  const double statictop = scaley(ratio, f.staticratio);
  appendline(page, plotleft, statictop, plotright, statictop, staticcolour,
             " stroke-dasharray=\"6 4\"");
  appendcurve(page, f.corrected, ratio, ratiocolour);
  appendcurve(page, f.cranking, pressure, pressurecolour);
  // The marker's label reads, for example, 62.0: 8.45:1, 165.3 psi, just above the plot and
  // centred on its line.
  if (f.formcloses) {
    const double x = closingx(f.formclosing);
    appendline(page, x, plottop, x, plotbottom, markercolour, "");
    opentext(page, x, plottop - 4, "middle", markercolour);
    appendfigure(page, "%1.1f", f.formclosing);
    append(page, ": ");
    appendfigure(page, "%2.2f", f.formcorrected);
    append(page, ":1, ");
    appendfigure(page, "%2.1f", f.formcranking);
    append(page, " psi</text>\n");
  }
  // The legend above, the axis's title below.
  opentext(page, plotleft, 16, "start", ratiocolour);
  append(page, "Corrected ratio</text>\n");
  opentext(page, svgwidth / 2, 16, "middle", staticcolour);
  append(page, "Static ratio ");
  appendfigure(page, "%2.2f", f.staticratio);
  append(page, ":1</text>\n");
  opentext(page, plotright, 16, "end", pressurecolour);
  append(page, "Cranking psi</text>\n");
  opentext(page, svgwidth / 2, plotbottom + 36, "middle", "#000");
  // append copies markup as it is, so the inch mark is already escaped here.
  append(page, "Intake closing, degrees ABDC at .053&quot;</text>\n");
  append(page, "</svg>\n");
}

}  // namespace

// The bound is sheetpagesize, not something the caller passes, so out must have at least that much
// room. Returns the length of the page's text.
std::size_t sheetpagetext(const buildsheet& sheet, const chartfigures* chart, char* out) {
  boundedtext page = startbounded(out, sheetpagesize);
  append(page,
         "<!DOCTYPE html>\n"
         "<html lang=\"en\">\n"
         "<head>\n"
         "<meta charset=\"utf-8\">\n"
         "<title>Build Sheet: ");
  // The build's name is free text: A&B <1> must appear as A&amp;B &lt;1&gt; or it would be read as
  // markup.
  appendescaped(page, sheet.value[sheetname]);
  append(page,
         "</title>\n"
         "<style>\n"
         "body { font-family: sans-serif; color: #000; background: #fff; margin: 2em; }\n"
         "h1 { font-size: 1.4em; }\n"
         "table { border-collapse: collapse; }\n"
         "th, td { text-align: left; padding: 0.2em 1.5em 0.2em 0; "
         "border-bottom: 1px solid #ccc; }\n"
         "svg { display: block; width: 100%; max-width: 40em; height: auto; margin-top: 1.5em; }\n"
         "@media print {\n"
         "  @page { margin: 15mm; }\n"
         "  body { margin: 0; font-size: 10pt; }\n"
         "  table, svg { page-break-inside: avoid; break-inside: avoid; }\n"
         "  svg { max-width: 100%; max-height: 11cm; }\n"
         "}\n"
         "</style>\n"
         "</head>\n"
         "<body>\n"
         "<h1>Build Sheet: ");
  appendescaped(page, sheet.value[sheetname]);
  append(page, "</h1>\n<table>\n");
  // Starts after the name, which is already the title and heading. Labels and values share the
  // item's index, so both arrays must keep the same order.
  for (int item = sheetname + 1; item < sheetitems; ++item) {
    // An item without a value gets no row, rather than a label beside an empty cell.
    if (sheet.value[item][0] == '\0') continue;
    append(page, "<tr><th scope=\"row\">");
    appendescaped(page, sheetlabels[item]);
    append(page, "</th><td>");
    appendescaped(page, sheet.value[item]);
    append(page, "</td></tr>\n");
  }
  append(page, "</table>\n");
  // A null chart leaves the page with the table alone.
  if (chart != nullptr) appendchart(page, *chart);
  append(page, "</body>\n</html>\n");
  return page.length;
}
