// The Cranking at Altitude dialog through the program: the gauge's reading at an elevation
// worked out independently, the checks in their order and at their limits, and the engine's
// record left as a press of calculate leaves it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/quantities.h"
#include "form/ids.h"
#include "tests/shell/toolsession.h"

namespace {

// The typical big twin with its intake closing: 207.2psi at sea level.
const char typical[] = "click 204\nclick 305\nclick 400\nclick 505\ntype 800 30\n";

// Expected texts from tests/engine/derive_tools.py: 14.7 x (1 - 6.8754e-6 h)^5.2559 psi
// around the engine, the corrected ratio's cranking pressure above it, stored in single.
struct altitudecase {
  const char* name;
  const char* form;
  const char* elevation;
  const char* shown;  // the answer, or the error box's text
};
std::ostream& operator<<(std::ostream& out, const altitudecase& c) {
  return out << c.name << ": \"" << c.elevation << "\"";
}

const altitudecase altitudecases[] = {
    // At sea level both figures are the form's own; higher up the gauge reads less.
    {"SeaLevel", typical, "0", "Cranking Compression at 0 ft = 207.2psi (sea level 207.2psi)"},
    {"OneFoot", typical, "1", "Cranking Compression at 1 ft = 207.2psi (sea level 207.2psi)"},
    {"FortySixHundred", typical, "4600",
     "Cranking Compression at 4600 ft = 175.0psi (sea level 207.2psi)"},
    {"Denver", typical, "5280.4",
     "Cranking Compression at 5280 ft = 170.6psi (sea level 207.2psi)"},
    // The elevation: -1000 to 15000 ft, and a number.
    {"Lowest", typical, "-1000",
     "Cranking Compression at -1000 ft = 214.8psi (sea level 207.2psi)"},
    {"Highest", typical, "15000",
     "Cranking Compression at 15000 ft = 116.9psi (sea level 207.2psi)"},
    {"TooLow", typical, "-1000.1", "Enter an elevation from -1000 to 15000 ft"},
    {"TooHigh", typical, "15000.1", "Enter an elevation from -1000 to 15000 ft"},
    {"NoNumber", typical, "high", "Enter an elevation from -1000 to 15000 ft"},
    // Read as the form reads a field: a comma is no thousands separator, a unit may follow.
    {"ThousandsComma", typical, "4,600", "Enter an elevation from -1000 to 15000 ft"},
    {"WithUnit", typical, "4600 ft",
     "Cranking Compression at 4600 ft = 175.0psi (sea level 207.2psi)"},
    // Sea level shown without a sign, however it was typed or rounded.
    {"NegativeZero", typical, "-0", "Cranking Compression at 0 ft = 207.2psi (sea level 207.2psi)"},
    {"JustBelowSeaLevel", typical, "-0.4",
     "Cranking Compression at 0 ft = 207.2psi (sea level 207.2psi)"},
    {"Empty", typical, "", "Enter an elevation from -1000 to 15000 ft"},
    // The form's own step and calculation come first; then a corrected ratio is needed.
    {"FormsMessageFirst", "click 204\nclick 305\nclick 400\nclick 505\ntype 800 95\n", "high",
     "Invalid intake close timing"},
    {"NoIntakeClosing", "click 204\nclick 305\nclick 400\nclick 505\n", "1000",
     "Enter the intake closing and rod length for cranking pressure"},
    {"NoRod", "click 204\nclick 301\nclick 400\nclick 505\ntype 800 30\n", "1000",
     "Enter the intake closing and rod length for cranking pressure"},
    {"NoStaticRatio", "click 204\nclick 305\ntype 800 30\n", "1000",
     "Enter the intake closing and rod length for cranking pressure"},
};

class altitudedialog : public testing::TestWithParam<altitudecase> {};

TEST_P(altitudedialog, ShowsTheAnswerOrTheMessage) {
  const altitudecase& c = GetParam();
  const std::string out = playsession(std::string(c.form) + "menu altitude\ntype 1401 " +
                                      c.elevation + "\nclick 1410\nshow 1401\nshow 1420\n");
  const bool answered = std::string(c.shown).rfind("Cranking", 0) == 0;
  EXPECT_EQ(firsterror(out), answered ? "" : c.shown) << out;
  EXPECT_EQ(showntext(out, idaltitudeanswer), answered ? c.shown : "") << out;
  EXPECT_EQ(showntext(out, idelevation), c.elevation);
}

INSTANTIATE_TEST_SUITE_P(elevations, altitudedialog, testing::ValuesIn(altitudecases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(altitudedialogrecord, IsThatOfAPressOfCalculate) {
  playsession(std::string(typical) + "click 1\n");
  const enginequantities calculated = quantities;
  playsession(std::string(typical) + "menu altitude\ntype 1401 4600\nclick 1410\nclick 2\n");
  EXPECT_TRUE(quantities == calculated);
}

}  // namespace
