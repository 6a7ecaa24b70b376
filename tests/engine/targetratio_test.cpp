// Solving for a target static ratio, against solutions worked out independently; the
// calculation given each solution gives the target back; and the ratio a value gives is
// worked out without leaving a trace in the engine's record.
#include "engine/targetratio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/calculation.h"
#include "engine/quantities.h"

namespace {

struct engine {
  float bore, stroke, dome, chamber, pistonheight, gasketid, gasketthickness;
};
// The engines of tests/engine/derive_tools.py, with a .030 gasket unless said otherwise.
constexpr engine typical = {3.875f, 4.25f, 0.0f, 85.0f, 0.0f, 3.875f, 0.03f};
constexpr engine dishedabovedeck = {3.875f, 4.25f, -5.0f, 78.0f, -0.01f, 3.875f, 0.03f};
constexpr engine sportsterdome = {3.498f, 3.8125f, 2.5f, 67.0f, 0.0f, 3.55f, 0.045f};
constexpr engine bigborebelowdeck = {4.125f, 4.375f, 0.0f, 92.0f, 0.02f, 4.125f, 0.04f};

// The engine calculated as a press of calculate leaves it: the solutions start from there.
void calculated(const engine& e) {
  quantities = {};
  quantities.bore = e.bore;
  quantities.stroke = e.stroke;
  quantities.dome = e.dome;
  quantities.chamber = e.chamber;
  quantities.pistonheight = e.pistonheight;
  quantities.gasketid = e.gasketid;
  quantities.gasketthickness = e.gasketthickness;
  quantities.calccorrected = 0;
  ASSERT_EQ(calculatecompression(nullptr), 0);
}

// Expected figures from tests/engine/derive_tools.py: the clearance Vs / (T - 1) and each
// input solved from deck + chamber + gasket - dome = clearance, in Python doubles.
struct solution {
  double chamber, dome, gasketthickness, pistonheight;
};
struct solvecase {
  const char* name;
  engine inputs;
  float target;
  double clearance;
  solution solved;
};
std::ostream& operator<<(std::ostream& out, const solvecase& c) {
  return out << c.name << ": target " << c.target;
}

const solvecase solvecases[] = {
    // The typical big twin, from the lowest target on.
    {"typical1_5", typical, 1.5f, 0x1.9aab9ep+10,
     {0x1.9938907ep+10, -0x1.83f8907ep+10, 0x1.01ecea6e6128ep+3, 0x1.00f727df14077p+3}},
    {"typical9", typical, 9.0f, 0x1.9aab9ep+6,
     {0x1.837ac5ep+6, -0x1.7bd62fp+3, 0x1.767535774d028p-4, 0x1.f727dba1789aap-5}},
    {"typical10_5", typical, 10.5f, 0x1.59d3e35e50d79p+6,
     {0x1.42a30b3e50d79p+6, 0x1.15cf4c1af287p+2, 0x1.ee0ff8d9a67a8p-8, -0x1.70012063d9363p-6}},
    {"typical30", typical, 30.0f, 0x1.c5274d3dcb08dp+4,
     {0x1.6863ecbdcb08dp+4, 0x1.f3ce09a11a7bap+5, -0x1.2c510aee1f0b5p-2, -0x1.4b095cd7c338ap-2}},
    // A dished piston standing above the deck: deck volume and dome both negative.
    {"dishedabovedeck9", dishedabovedeck, 9.0f, 0x1.9aab9ep+6,
     {0x1.7735b89p+6, -0x1.4cd6e24p+4, 0x1.c9ce9c4c2e79ep-4, 0x1.25f79235054b3p-4}},
    {"dishedabovedeck10_5", dishedabovedeck, 10.5f, 0x1.59d3e35e50d79p+6,
     {0x1.365dfdee50d79p+6, -0x1.25dfdee50d79p+2, 0x1.c8e99989ef7c2p-6, -0x1.8ce51da56a7d1p-7}},
    {"dishedabovedeck30", dishedabovedeck, 30.0f, 0x1.c5274d3dcb08dp+4,
     {0x1.374fb77dcb08dp+4, 0x1.ac5824411a7bap+5, -0x1.177ab138e6ad8p-2, -0x1.407073beb0f92p-2}},
    // A domed Sportster whose gasket is wider than its bore.
    {"sportsterdome9", sportsterdome, 9.0f, 0x1.2c332ap+6,
     {0x1.19010aap+6, -0x1.80855p-1, 0x1.0a6af4eb747acp-4, 0x1.523a2c0158895p-6}},
    {"sportsterdome10_5", sportsterdome, 10.5f, 0x1.f9998a1af286cp+5,
     {0x1.d3354b5af286cp+5, 0x1.632ad29435e5p+3, -0x1.06a2ffa173227p-7, -0x1.bf4eb50339abap-5}},
    {"sportsterdome30", sportsterdome, 30.0f, 0x1.4b4148d3dcb09p+4,
     {0x1.fcf196a7b9612p+3, 0x1.acc39a5611a7cp+5, -0x1.147f8764717bap-2, -0x1.4c3d78410c14p-2}},
    // A big bore below the deck with a thicker gasket.
    {"bigborebelowdeck9", bigborebelowdeck, 9.0f, 0x1.df0e8ap+6,
     {0x1.aa7f57p+6, -0x1.d3fab8p+3, 0x1.b55d8dd6db2e7p-4, 0x1.637208dd385a4p-4}},
    {"bigborebelowdeck10_5", bigborebelowdeck, 10.5f, 0x1.936a8f286bca2p+6,
     {0x1.5edb5c286bca2p+6, 0x1.124a3d79435ep+2, 0x1.4eb994c28ee07p-6, 0x1.c2e03700e3e3bp-12}},
    {"bigborebelowdeck30", bigborebelowdeck, 30.0f, 0x1.084ea469ee584p+5,
     {0x1.3e607cd3dcb08p+4, 0x1.2067e0cb08d3ep+6, -0x1.282d06bb9edd5p-2, -0x1.3ca7e7fa07926p-2}},
};

class targetratio : public testing::TestWithParam<solvecase> {
 protected:
  void SetUp() override { calculated(GetParam().inputs); }
};

TEST_P(targetratio, TheClearanceIsTheWorkedOutOne) {
  EXPECT_EQ(clearancefortarget(GetParam().target), GetParam().clearance);
}

TEST_P(targetratio, EachInputIsTheWorkedOutOne) {
  const double clearance = clearancefortarget(GetParam().target);
  const solution& s = GetParam().solved;
  EXPECT_EQ(inputforclearance(solvedinput::chamber, clearance), s.chamber);
  EXPECT_EQ(inputforclearance(solvedinput::dome, clearance), s.dome);
  EXPECT_EQ(inputforclearance(solvedinput::gasketthickness, clearance), s.gasketthickness);
  EXPECT_EQ(inputforclearance(solvedinput::pistonheight, clearance), s.pistonheight);
}

// The algebra checked by the calculation itself: each solution, stored in single precision
// as the form would, gives the target back to within what that rounding can move it.
TEST_P(targetratio, TheCalculationGivesTheTargetBackForEachInput) {
  const double clearance = clearancefortarget(GetParam().target);
  for (solvedinput input : {solvedinput::chamber, solvedinput::dome,
                            solvedinput::gasketthickness, solvedinput::pistonheight}) {
    float ratio = 0.0f;
    const float value = static_cast<float>(inputforclearance(input, clearance));
    ASSERT_EQ(staticratiowith(input, value, &ratio), 0) << static_cast<int>(input);
    EXPECT_NEAR(ratio, GetParam().target, GetParam().target * 2e-5) << static_cast<int>(input);
  }
}

INSTANTIATE_TEST_SUITE_P(engines, targetratio, testing::ValuesIn(solvecases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The ratio a value gives, leaving no trace ---------------------------------------

struct ratiowithcase {
  const char* name;
  solvedinput input;
  float value;
};
std::ostream& operator<<(std::ostream& out, const ratiowithcase& c) { return out << c.name; }

const ratiowithcase ratiowithcases[] = {
    {"chamber", solvedinput::chamber, 80.66f},
    {"dome", solvedinput::dome, 4.34f},
    {"gasketthickness", solvedinput::gasketthickness, 0.008f},
    {"pistonheight", solvedinput::pistonheight, -0.022f},
};

class ratiowith : public testing::TestWithParam<ratiowithcase> {
 protected:
  // The record as the press before left it, with texts of the press in it.
  void SetUp() override {
    calculated(typical);
    before = quantities;
  }
  enginequantities before;
};

// The record is the press's own: a trace of the value tried would be a figure the form
// never gave, in the results the Tools dialogs show or copy from it.
TEST_P(ratiowith, LeavesTheRecordAsItWas) {
  float ratio = 0.0f;
  ASSERT_EQ(staticratiowith(GetParam().input, GetParam().value, &ratio), 0);
  EXPECT_TRUE(quantities == before);
}

// The same record with the value stored, calculated: the ratio the operator will see.
TEST_P(ratiowith, GivesTheRatioOfACalculationWithTheValue) {
  float ratio = 0.0f;
  ASSERT_EQ(staticratiowith(GetParam().input, GetParam().value, &ratio), 0);
  calculated(typical);
  switch (GetParam().input) {
    case solvedinput::chamber: quantities.chamber = GetParam().value; break;
    case solvedinput::dome: quantities.dome = GetParam().value; break;
    case solvedinput::gasketthickness: quantities.gasketthickness = GetParam().value; break;
    case solvedinput::pistonheight: quantities.pistonheight = GetParam().value; break;
  }
  ASSERT_EQ(calculatecompression(nullptr), 0);
  EXPECT_EQ(ratio, quantities.compressionratio);
}

INSTANTIATE_TEST_SUITE_P(inputs, ratiowith, testing::ValuesIn(ratiowithcases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ratiowithrefused, ADomeThatFillsTheClearanceGivesNoRatioAndNoTrace) {
  calculated(typical);
  const enginequantities before = quantities;
  float ratio = -1.0f;
  EXPECT_EQ(staticratiowith(solvedinput::dome, 200.0f, &ratio), 1);
  EXPECT_EQ(ratio, -1.0f);
  EXPECT_TRUE(quantities == before);
}

TEST(ratiowithrefused, WithoutAStaticRatioThereIsNone) {
  calculated(typical);
  quantities.calccompression = 0;
  const enginequantities before = quantities;
  float ratio = -1.0f;
  EXPECT_EQ(staticratiowith(solvedinput::chamber, 80.0f, &ratio), 1);
  EXPECT_EQ(ratio, -1.0f);
  EXPECT_TRUE(quantities == before);
}

// A gasket bore of 0 (the form sets no lower limit) leaves no thickness to solve for: the
// value is no finite figure, for the dialog to refuse.
TEST(inputforclearance, AGasketBoreOfNothingGivesNoFiniteThickness) {
  engine e = typical;
  e.gasketid = 0.0f;
  calculated(e);
  EXPECT_FALSE(std::isfinite(inputforclearance(solvedinput::gasketthickness,
                                               clearancefortarget(10.0f))));
}

}  // namespace
