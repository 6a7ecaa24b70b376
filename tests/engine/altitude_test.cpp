// Cranking pressure at an elevation, against figures worked out independently, and the
// promise that at sea level it is the calculation's own figure to the bit.
#include "engine/altitude.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/calculation.h"
#include "engine/quantities.h"

namespace {

// Expected figures from tests/engine/derive_tools.py: 14.7 x (1 - 6.8754e-6 h)^5.2559 in
// Python doubles, and the cranking pressure above it stored in single precision.
struct altitudecase {
  const char* name;
  float corrected;
  float feet;
  double atmosphere;
  float cranking;
};
std::ostream& operator<<(std::ostream& out, const altitudecase& c) {
  return out << c.name << ": ratio " << c.corrected << " at " << c.feet << " ft";
}

const altitudecase altitudecases[] = {
    // The typical big twin's corrected ratio.
    {"TypicalSeaLevel", 9.6f, 0.0f, 0x1.d666666666666p+3, 0x1.9e4876p+7f},
    {"TypicalOneFoot", 9.6f, 1.0f, 0x1.d6620c65e63e7p+3, 0x1.9e44ap+7f},
    {"TypicalFortySixHundred", 9.6f, 4600.0f, 0x1.8d4aa588fd572p+3, 0x1.5de56cp+7f},
    {"TypicalDenver", 9.6f, 5280.4f, 0x1.834eb2ef5de8bp+3, 0x1.551a64p+7f},
    // The dialog's limits: below the sea the air is denser.
    {"TypicalBelowSea", 9.6f, -1000.0f, 0x1.e7a62d65b0cfbp+3, 0x1.ad7974p+7f},
    {"TypicalHighest", 9.6f, 15000.0f, 0x1.09785d3f7e6c1p+3, 0x1.d399e6p+6f},
    // A mild engine: the same air, a lower reading.
    {"MildSeaLevel", 8.0f, 0.0f, 0x1.d666666666666p+3, 0x1.4718b6p+7f},
    {"MildFortySixHundred", 8.0f, 4600.0f, 0x1.8d4aa588fd572p+3, 0x1.14429p+7f},
    {"MildBelowSea", 8.0f, -1000.0f, 0x1.e7a62d65b0cfbp+3, 0x1.531742p+7f},
    {"MildHighest", 8.0f, 15000.0f, 0x1.09785d3f7e6c1p+3, 0x1.71319ap+6f},
};

class altitude : public testing::TestWithParam<altitudecase> {};

// The atmosphere goes through pow, whose last bit may differ between C runtimes.
TEST_P(altitude, TheAtmosphereIsTheStandardOnesScaledToTheForms) {
  EXPECT_DOUBLE_EQ(atmosphereatelevation(GetParam().feet), GetParam().atmosphere);
}

TEST_P(altitude, TheGaugeReadsTheWorkedOutPressure) {
  EXPECT_EQ(crankingatelevation(GetParam().corrected, GetParam().feet), GetParam().cranking);
}

INSTANTIATE_TEST_SUITE_P(elevations, altitude, testing::ValuesIn(altitudecases),
                         [](const auto& info) { return std::string(info.param.name); });

// At sea level the dialog shows the form's own figure beside its own: the same to the bit
// for any engine, so the two can never differ in the last digit.
struct sealevelcase {
  const char* name;
  float bore, stroke, chamber, intakeclose, rodlength;
};
std::ostream& operator<<(std::ostream& out, const sealevelcase& c) { return out << c.name; }

const sealevelcase sealevelcases[] = {
    {"TypicalBigTwin", 3.875f, 4.25f, 85.0f, 30.0f, 7.44f},
    {"Sportster", 3.498f, 3.8125f, 67.0f, 35.0f, 6.926f},
    {"LateClosing", 4.125f, 4.375f, 92.0f, 90.0f, 7.44f},
    {"Largest", 6.0f, 6.0f, 10.01f, 10.0f, 18.0f},
};

class sealevel : public testing::TestWithParam<sealevelcase> {
 protected:
  void SetUp() override { quantities = {}; }
};

TEST_P(sealevel, IsTheCalculationsOwnCrankingPressure) {
  const sealevelcase& c = GetParam();
  quantities.bore = quantities.gasketid = c.bore;
  quantities.stroke = c.stroke;
  quantities.chamber = c.chamber;
  quantities.gasketthickness = 0.03f;
  quantities.intakeclose = c.intakeclose;
  quantities.rodlength = c.rodlength;
  ASSERT_EQ(calculatecompression(nullptr), 0);
  EXPECT_EQ(crankingatelevation(quantities.correctedcompression, 0.0f),
            quantities.crankingcompression);
}

INSTANTIATE_TEST_SUITE_P(engines, sealevel, testing::ValuesIn(sealevelcases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
