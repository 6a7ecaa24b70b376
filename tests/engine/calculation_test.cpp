// The compression calculation against engines worked out independently: every stored
// result to the bit, the results text to the byte, and the stages its flags leave out.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "engine/calculation.h"
#include "engine/quantities.h"

namespace {

// What a result holds before the calculation; a stage that does not run leaves it there.
constexpr float untouched = -12345.0f;

struct engineinputs {
  float bore, stroke, dome, chamber, pistonheight, gasketid, gasketthickness, intakeclose,
      rodlength;
  int calccompression, calccorrected;
};

struct engineresults {
  float cubicinches, cubiccentimeters, compressionratio, correctedcompression,
      crankingcompression;
};

void storeinputs(const engineinputs& in) {
  quantities.bore = in.bore;
  quantities.stroke = in.stroke;
  quantities.dome = in.dome;
  quantities.chamber = in.chamber;
  quantities.pistonheight = in.pistonheight;
  quantities.gasketid = in.gasketid;
  quantities.gasketthickness = in.gasketthickness;
  quantities.intakeclose = in.intakeclose;
  quantities.rodlength = in.rodlength;
  quantities.calccompression = in.calccompression;
  quantities.calccorrected = in.calccorrected;
}

// Every test starts from fresh quantities with the results at `untouched`.
class CalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quantities = {};
    quantities.cubicinches = quantities.cubiccentimeters = quantities.compressionratio =
        quantities.correctedcompression = quantities.crankingcompression = untouched;
  }
};

// Expected figures from tests/engine/derive_expected.py: Python doubles for the arithmetic,
// a 32-bit pack and unpack for each single-precision store, and decimal.Decimal with halves
// rounded up for the texts. The results are the stored single-precision values, exactly.
struct calculationcase {
  const char* name;
  engineinputs inputs;
  engineresults results;
  const char* answer;
};

std::ostream& operator<<(std::ostream& os, const calculationcase& c) {
  const engineinputs& in = c.inputs;
  return os << c.name << ": bore " << in.bore << ", stroke " << in.stroke << ", dome "
            << in.dome << ", chamber " << in.chamber << ", height " << in.pistonheight
            << ", gasket " << in.gasketid << " x " << in.gasketthickness << ", intake close "
            << in.intakeclose << ", rod " << in.rodlength << ", flags "
            << in.calccompression << in.calccorrected;
}

const calculationcase calculationcases[] = {
    // The typical engine: 3.875 bore, 4.250 stroke and its 7.440 rod, 85cc chamber.
    {"TypicalEngine", {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.03f, 30.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.417776p+3f, 0x1.33451cp+3f, 0x1.9e677ep+7f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.05:1\n"
     "Corrected Compression Ratio = 9.60:1\n"
     "Cranking Compression = 207.2psi"},  // 205 characters
    // One engine for each stroke preset, with the preset's linked rod where it has one.
    {"Stroke3125", {3.498f, 3.125f, 2.5f, 62.0f, 0.0f, 3.55f, 0.045f, 45.0f, 7.27f, 1, 1},
     {0x1.e081b8p+4f, 0x1.ec2182p+8f, 0x1.0bc14ap+3f, 0x1.df334ep+2f, 0x1.2bdebp+7f},
     "Single Cylinder Displacement = 30.03ci (492.13cc)\n"
     "Twin   Cylinder Displacement = 60.06ci (984.26cc)\n"
     "Static Compression Ratio = 8.37:1\n"
     "Corrected Compression Ratio = 7.49:1\n"
     "Cranking Compression = 149.9psi"},  // 202 characters
    {"Stroke3600", {3.5625f, 3.6f, -3.0f, 67.0f, 0.0f, 3.5625f, 0.03f, 35.0f, 7.0f, 1, 1},
     {0x1.1f12a6p+5f, 0x1.26048p+9f, 0x1.1b3aap+3f, 0x1.09dabap+3f, 0x1.57a072p+7f},
     "Single Cylinder Displacement = 35.88ci (588.04cc)\n"
     "Twin   Cylinder Displacement = 71.77ci (1176.07cc)\n"
     "Static Compression Ratio = 8.85:1\n"
     "Corrected Compression Ratio = 8.31:1\n"
     "Cranking Compression = 171.8psi"},  // 203 characters
    {"Stroke3625", {3.8125f, 3.625f, 0.0f, 78.0f, 0.0f, 3.8125f, 0.03f, 40.0f, 6.9f, 1, 1},
     {0x1.4b0f88p+5f, 0x1.5311ccp+9f, 0x1.238974p+3f, 0x1.0c4516p+3f, 0x1.5bb28ep+7f},
     "Single Cylinder Displacement = 41.38ci (678.14cc)\n"
     "Twin   Cylinder Displacement = 82.77ci (1356.28cc)\n"
     "Static Compression Ratio = 9.11:1\n"
     "Corrected Compression Ratio = 8.38:1\n"
     "Cranking Compression = 173.8psi"},  // 203 characters
    {"Stroke38125", {3.498f, 3.8125f, 0.0f, 67.0f, 0.0f, 3.55f, 0.03f, 35.0f, 6.926f, 1, 1},
     {0x1.251beep+5f, 0x1.2c332ap+9f, 0x1.2b578ep+3f, 0x1.194206p+3f, 0x1.71b5dcp+7f},
     "Single Cylinder Displacement = 36.64ci (600.40cc)\n"
     "Twin   Cylinder Displacement = 73.28ci (1200.80cc)\n"
     "Static Compression Ratio = 9.35:1\n"
     "Corrected Compression Ratio = 8.79:1\n"
     "Cranking Compression = 184.9psi"},  // 203 characters
    {"Stroke4000", {3.8125f, 4.0f, 0.0f, 78.0f, 0.0f, 3.8125f, 0.03f, 38.0f, 7.666f, 1, 1},
     {0x1.6d4eeep+5f, 0x1.76254ap+9f, 0x1.3e62b4p+3f, 0x1.272814p+3f, 0x1.897e28p+7f},
     "Single Cylinder Displacement = 45.66ci (748.29cc)\n"
     "Twin   Cylinder Displacement = 91.33ci (1496.58cc)\n"
     "Static Compression Ratio = 9.95:1\n"
     "Corrected Compression Ratio = 9.22:1\n"
     "Cranking Compression = 196.7psi"},  // 203 characters
    {"Stroke4250", {3.9375f, 4.25f, 5.5f, 85.0f, 0.0f, 3.9375f, 0.04f, 32.0f, 7.44f, 1, 1},
     {0x1.9e0258p+5f, 0x1.a8065p+9f, 0x1.563576p+3f, 0x1.44e586p+3f, 0x1.bd20aep+7f},
     "Single Cylinder Displacement = 51.75ci (848.05cc)\n"
     "Twin   Cylinder Displacement = 103.50ci (1696.10cc)\n"
     "Static Compression Ratio = 10.69:1\n"
     "Corrected Compression Ratio = 10.15:1\n"
     "Cranking Compression = 222.6psi"},  // 206 characters
    {"Stroke4375", {4.125f, 4.375f, 0.0f, 92.0f, 0.0f, 4.125f, 0.03f, 37.0f, 7.44f, 1, 1},
     {0x1.d3bdcep+5f, 0x1.df0e8ap+9f, 0x1.570b66p+3f, 0x1.401308p+3f, 0x1.b4b042p+7f},
     "Single Cylinder Displacement = 58.47ci (958.11cc)\n"
     "Twin   Cylinder Displacement = 116.94ci (1916.23cc)\n"
     "Static Compression Ratio = 10.72:1\n"
     "Corrected Compression Ratio = 10.00:1\n"
     "Cranking Compression = 218.3psi"},  // 206 characters
    {"Stroke4625", {4.25f, 4.625f, 0.0f, 100.0f, 0.0f, 4.25f, 0.03f, 42.0f, 7.6f, 1, 1},
     {0x1.06721ap+6f, 0x1.0ccb7p+10f, 0x1.61a064p+3f, 0x1.436416p+3f, 0x1.ba7d74p+7f},
     "Single Cylinder Displacement = 65.61ci (1075.18cc)\n"
     "Twin   Cylinder Displacement = 131.22ci (2150.36cc)\n"
     "Static Compression Ratio = 11.05:1\n"
     "Corrected Compression Ratio = 10.11:1\n"
     "Cranking Compression = 221.2psi"},  // 207 characters
    // A dome raises both ratios, a dish lowers them; so does the piston standing above the
    // deck, and below it the ratios fall.
    {"Dome", {3.875f, 4.25f, 5.0f, 85.0f, 0.0f, 3.875f, 0.03f, 30.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.5255f6p+3f, 0x1.434fdp+3f, 0x1.ba59f4p+7f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.57:1\n"
     "Corrected Compression Ratio = 10.10:1\n"
     "Cranking Compression = 221.2psi"},  // 206 characters
    {"Dish", {3.875f, 4.25f, -5.0f, 85.0f, 0.0f, 3.875f, 0.03f, 30.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.325bcp+3f, 0x1.24e718p+3f, 0x1.859ee2p+7f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 9.57:1\n"
     "Corrected Compression Ratio = 9.15:1\n"
     "Cranking Compression = 194.8psi"},  // 204 characters
    {"AboveDeck", {3.875f, 4.25f, 0.0f, 85.0f, -0.01f, 3.875f, 0.03f, 30.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.47c3p+3f, 0x1.39419ep+3f, 0x1.a8cccep+7f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.24:1\n"
     "Corrected Compression Ratio = 9.79:1\n"
     "Cranking Compression = 212.4psi"},  // 205 characters
    {"BelowDeck", {3.875f, 4.25f, 0.0f, 85.0f, 0.01f, 3.875f, 0.03f, 30.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.3b6f16p+3f, 0x1.2d887cp+3f, 0x1.947ad4p+7f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 9.86:1\n"
     "Corrected Compression Ratio = 9.42:1\n"
     "Cranking Compression = 202.2psi"},  // 204 characters
    // At 90 degrees the pin is a whole crank radius off centre and the crank projects
    // nothing; at 10 the piston has barely risen.
    {"IntakeClose90", {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.03f, 90.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.417776p+3f, 0x1.8baf38p+2f, 0x1.d08912p+6f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.05:1\n"
     "Corrected Compression Ratio = 6.18:1\n"
     "Cranking Compression = 116.1psi"},  // 205 characters
    {"IntakeClose10", {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.03f, 10.0f, 7.44f, 1, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.417776p+3f, 0x1.3fe432p+3f, 0x1.b45e6cp+7f},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.05:1\n"
     "Corrected Compression Ratio = 10.00:1\n"
     "Cranking Compression = 218.2psi"},  // 206 characters
    // No deck height, dome or gasket: the ratio is (swept + chamber) / chamber.
    {"Plain", {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.0f, 30.0f, 7.44f, 1, 0},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.5535ecp+3f, untouched, untouched},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.66:1"},  // 136 characters
    // Flags stopping after the displacement or the static ratio: the rest keep their values.
    {"DisplacementOnly", {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.03f, 30.0f, 7.44f, 0, 1},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, untouched, untouched, untouched},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)"},  // 101 characters
    {"NoCorrected", {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.03f, 30.0f, 7.44f, 1, 0},
     {0x1.90f866p+5f, 0x1.9aab9ep+9f, 0x1.417776p+3f, untouched, untouched},
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.05:1"},  // 136 characters
    // The largest bore and stroke with the smallest chamber, and a clearance of only a
    // 1e-27cc dish (the piston above the deck by its chamber): the longest texts.
    {"Largest", {6.0f, 6.0f, 0.0f, 10.01f, 0.0f, 6.0f, 0.03f, 90.0f, 18.0f, 1, 1},
     {0x1.534acp+7f, 0x1.5b7ffep+11f, 0x1.d513ccp+6f, 0x1.000da8p+6f, 0x1.0c6766p+11f},
     "Single Cylinder Displacement = 169.65ci (2780.00cc)\n"
     "Twin   Cylinder Displacement = 339.29ci (5560.00cc)\n"
     "Static Compression Ratio = 117.27:1\n"
     "Corrected Compression Ratio = 64.01:1\n"
     "Cranking Compression = 2147.2psi"},  // 210 characters
    {"TinyClearance",
     {6.0f, 6.0f, -1e-27f, 0x1.cf5554p+6f, -0.25f, 6.0f, 0.0f, 10.0f, 18.0f, 1, 1},
     {0x1.534acp+7f, 0x1.5b7ffep+11f, 0x1.18b54ep+101f, 0x1.16edbep+101f, 0x1.2b773cp+125f},
     "Single Cylinder Displacement = 169.65ci (2780.00cc)\n"
     "Twin   Cylinder Displacement = 339.29ci (5560.00cc)\n"
     "Static Compression Ratio = 2779999573373200990588389818368.00:1\n"
     "Corrected Compression Ratio = 2762375852774858926479523184640.00:1\n"
     "Cranking Compression = 49757283876303963698282359615259672576.0psi"},  // 301 characters
};

class CalculationCaseTest : public CalculationTest,
                            public ::testing::WithParamInterface<calculationcase> {};

TEST_P(CalculationCaseTest, StoresResultsAndComposesText) {
  const calculationcase& c = GetParam();
  storeinputs(c.inputs);
  const enginequantities before = quantities;
  EXPECT_EQ(calculatecompression(nullptr), 0);
  EXPECT_EQ(quantities.cubicinches, c.results.cubicinches);
  EXPECT_EQ(quantities.cubiccentimeters, c.results.cubiccentimeters);
  EXPECT_EQ(quantities.compressionratio, c.results.compressionratio);
  EXPECT_EQ(quantities.correctedcompression, c.results.correctedcompression);
  EXPECT_EQ(quantities.crankingcompression, c.results.crankingcompression);
  EXPECT_STREQ(quantities.answerstring, c.answer);
  // The whole text fits, terminator included, whatever the figures.
  EXPECT_LT(std::strlen(c.answer), static_cast<std::size_t>(answerstringsize));
  EXPECT_EQ(quantities.errormessagestring[0], '\0');

  // Nothing else in the record changes: the inputs, the flags and the other texts stay.
  enginequantities expected = before;
  expected.cubicinches = c.results.cubicinches;
  expected.cubiccentimeters = c.results.cubiccentimeters;
  expected.compressionratio = c.results.compressionratio;
  expected.correctedcompression = c.results.correctedcompression;
  expected.crankingcompression = c.results.crankingcompression;
  std::strcpy(expected.answerstring, c.answer);
  EXPECT_TRUE(quantities == expected);
  // The results depend on the inputs alone: another press gives the same record.
  EXPECT_EQ(calculatecompression(nullptr), 0);
  EXPECT_TRUE(quantities == expected) << "the second calculation differs";
}

INSTANTIATE_TEST_SUITE_P(Engines, CalculationCaseTest, ::testing::ValuesIn(calculationcases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no deck height, dome or gasket the ratio is the plain textbook one, worked out here
// from the stored swept volume rather than taken from the table.
TEST_F(CalculationTest, PlainRatioIsSweptPlusChamberOverChamber) {
  storeinputs({3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.0f, 0.0f, 0.0f, 1, 0});
  calculatecompression(nullptr);
  const double chambervolume = 85.0f;
  EXPECT_EQ(quantities.compressionratio,
            static_cast<float>((quantities.cubiccentimeters + chambervolume) / chambervolume));
}

// The cylinder volume in cc, in double as the deck, the gasket and the dome from one inch
// down use it, to the bit: multiplying by 2.54 cubed at once, or the height by 2.54 cubed
// first, changes the last bits of every one of these. Figures from derive_expected.py.
struct cylindercase {
  float diameter;
  float height;
  double cubiccentimeters;
};

const cylindercase cylindercases[] = {
    {3.875f, 1.0f, 0x1.828367824dcd6p+7},
    {3.5625f, 1.0f, 0x1.46afaa0050cf8p+7},
    {3.875f, 0.03f, 0x1.730d818b8c065p+2},
    {6.0f, -0.25f, -0x1.cf555463ba3c4p+6},
};

TEST(CylinderVolume, IsExactInDouble) {
  for (const cylindercase& c : cylindercases)
    EXPECT_EQ(cylindervolumecc(c.diameter, c.height), c.cubiccentimeters)
        << c.diameter << " by " << c.height;
}

// A clearance of zero or below has no ratio: the displacement is stored and shown as the
// two-line text, the ratios keep their values and the message gives the clearance.
struct clearancecase {
  const char* name;
  float chamber;
  float dome;
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const clearancecase& c) {
  return os << c.name << ": chamber " << c.chamber << ", dome " << c.dome;
}

const clearancecase clearancecases[] = {
    // No deck height and no gasket, so the clearance is chamber less dome exactly.
    {"ClearanceZero", 50.0f, 50.0f, "Invalid clearance volume 0.00cc"},
    {"ClearanceNegative", 50.0f, 60.0f, "Invalid clearance volume -10.00cc"},
    {"ClearanceTinyNegative", 50.0f, 50.001f, "Invalid clearance volume -0.00cc"},
    // Positive, but so small that the ratio, or only the cranking pressure, is beyond
    // single precision: no figure to show.
    {"RatioBeyondAnyFigure", 0.0f, -1e-45f, "Invalid clearance volume 0.00cc"},
    {"PressureBeyondAnyFigure", 0.0f, -1e-30f, "Invalid clearance volume 0.00cc"},
};

class ClearanceTest : public CalculationTest,
                      public ::testing::WithParamInterface<clearancecase> {};

TEST_P(ClearanceTest, RefusesRatioAndKeepsDisplacement) {
  const clearancecase& c = GetParam();
  storeinputs({3.875f, 4.25f, c.dome, c.chamber, 0.0f, 3.875f, 0.0f, 30.0f, 7.44f, 1, 1});
  EXPECT_EQ(calculatecompression(nullptr), 1);
  EXPECT_STREQ(quantities.errormessagestring, c.message);
  EXPECT_EQ(quantities.cubicinches, 0x1.90f866p+5f);
  EXPECT_EQ(quantities.cubiccentimeters, 0x1.9aab9ep+9f);
  EXPECT_STREQ(quantities.answerstring,
               "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
               "Twin   Cylinder Displacement = 100.24ci (1642.68cc)");
  EXPECT_EQ(quantities.compressionratio, untouched);
  EXPECT_EQ(quantities.correctedcompression, untouched);
  EXPECT_EQ(quantities.crankingcompression, untouched);
}

INSTANTIATE_TEST_SUITE_P(Clearances, ClearanceTest, ::testing::ValuesIn(clearancecases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
