// The build sheet's figures and its page: the volumes it lists are the ones the static
// ratio was worked out from, for any engine the form takes, and the page holds the sheet
// and, only with a chart, the chart.
#include "shell/buildsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/calculation.h"
#include "engine/quantities.h"
#include "shell/sheetpage.h"

namespace {

double figureof(const buildsheet& sheet, sheetitem item) {
  return std::strtod(sheet.value[item], nullptr);
}

// Random engines across the form's limits, piston above and below the deck, domes and
// dishes; those whose dome fills the clearance give no ratio and no sheet.
TEST(buildsheet, VolumesAddUpToTheClearanceTheRatioWasWorkedOutFrom) {
  std::mt19937 random(20261219);
  std::uniform_real_distribution<float> bore(2.5f, 6.0f), stroke(2.0f, 6.0f), dome(-99.0f, 100.0f),
      chamber(10.5f, 200.0f), height(-0.299f, 0.299f), overbore(0.0f, 0.5f),
      thickness(0.0f, 0.099f);
  int sheets = 0;
  for (int i = 0; i < 2000; ++i) {
    quantities = {};
    quantities.bore = bore(random);
    quantities.stroke = stroke(random);
    quantities.dome = dome(random);
    quantities.chamber = chamber(random);
    quantities.pistonheight = height(random);
    quantities.gasketid = quantities.bore + overbore(random);
    quantities.gasketthickness = thickness(random);
    quantities.calccorrected = 0;
    if (calculatecompression(nullptr) != 0) continue;
    ++sheets;
    buildsheet sheet;
    fillbuildsheet("", &sheet);
    SCOPED_TRACE("engine " + std::to_string(i));

    // The parts the sheet shows are the calculation's own: the ratio from them is the
    // ratio the form shows, to the bit.
    const clearancevolume volumes = workoutclearance();
    EXPECT_EQ(volumes.total,
              double{volumes.deck} + quantities.chamber + volumes.gasket - quantities.dome);
    const float ratio = static_cast<float>((double{quantities.cubiccentimeters} + volumes.deck +
                                            quantities.chamber + volumes.gasket - quantities.dome) /
                                           volumes.total);
    EXPECT_EQ(ratio, quantities.compressionratio);
    // Each part is the cylinder of its diameter and height, in cc.
    const double cubicinch = 2.54 * 2.54 * 2.54;
    const double quarterpi = std::atan(1.0);
    EXPECT_NEAR(volumes.deck,
                quarterpi * quantities.bore * quantities.bore * quantities.pistonheight * cubicinch,
                1e-4);
    EXPECT_NEAR(volumes.gasket,
                quarterpi * quantities.gasketid * quantities.gasketid * quantities.gasketthickness *
                    cubicinch,
                1e-4);

    // As shown, two decimals each: the sum is the clearance, within their rounding.
    const double shownsum = figureof(sheet, sheetchamber) - figureof(sheet, sheetdome) +
                            figureof(sheet, sheetdeck) + figureof(sheet, sheetgasket);
    EXPECT_NEAR(shownsum, figureof(sheet, sheetclearance), 0.025 + 1e-9)
        << sheet.value[sheetclearance];
    EXPECT_NEAR(figureof(sheet, sheetclearance), volumes.total, 0.005 + 1e-9);
  }
  EXPECT_GT(sheets, 1000);
}

// The page: the name escaped as markup (its UTF-8 as it is), one row for each item the sheet has,
// and the chart only when there is one, its two curves through every closing.
TEST(sheetpage, HoldsTheSheetAndTheChartOnlyWithOne) {
  quantities = {};
  quantities.bore = 3.875f;
  quantities.stroke = 4.25f;
  quantities.chamber = 85.0f;
  quantities.gasketid = 3.875f;
  quantities.gasketthickness = 0.03f;
  quantities.calccorrected = 0;
  ASSERT_EQ(calculatecompression(nullptr), 0);
  buildsheet sheet;
  fillbuildsheet("<a & \"b\">\xc3\xa9\x01.ccbuild", &sheet);
  static char page[sheetpagesize];
  std::string plain(page, sheetpagetext(sheet, nullptr, page));
  EXPECT_NE(
      plain.find("<h1>Build Sheet: &lt;a &amp; &quot;b&quot;&gt;\xc3\xa9&#xfffd;.ccbuild</h1>"),
      std::string::npos)
      << plain;
  EXPECT_NE(plain.find("<tr><th scope=\"row\">Gasket volume</th><td>5.80 cc</td></tr>\n"),
            std::string::npos);
  EXPECT_EQ(plain.find("Rod length"), std::string::npos);
  EXPECT_EQ(plain.find("<svg"), std::string::npos);
  EXPECT_EQ(plain.substr(plain.size() - 8), "</html>\n");

  chartfigures chart{};
  for (int i = 0; i < chartclosings; ++i) {
    chart.corrected[i] = 10.0f - i * 0.05f;
    chart.cranking[i] = 220.0f - i;
  }
  chart.staticratio = 10.05f;
  std::string charted(page, sheetpagetext(sheet, &chart, page));
  EXPECT_NE(charted.find("<svg"), std::string::npos);
  std::size_t curves = 0;
  for (std::size_t at = charted.find("<polyline"); at != std::string::npos;
       at = charted.find("<polyline", at + 1)) {
    ++curves;
    const std::size_t end = charted.find("\"/>", at);
    const std::string points = charted.substr(at, end - at);
    EXPECT_EQ(std::count(points.begin(), points.end(), ','), chartclosings);
  }
  EXPECT_EQ(curves, 2u);
  EXPECT_LT(charted.size(), sheetpagesize - 1);
}

}  // namespace
