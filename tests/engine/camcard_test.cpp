// Intake closing from a cam card, against figures worked out independently: to the bit,
// since the dialog prints the double it gives.
#include "engine/camcard.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Expected closings from tests/engine/derive_tools.py: centerline + duration / 2 - 180,
// in Python doubles from the single-precision values the fields give.
struct camcardcase {
  const char* name;
  float duration;
  float centerline;
  double closing;
};
std::ostream& operator<<(std::ostream& out, const camcardcase& c) {
  return out << c.name << ": " << c.duration << " at .053 on a " << c.centerline
             << " centerline";
}

const camcardcase camcardcases[] = {
    // A common cam: 250 degrees on a 106 centerline.
    {"Typical", 250.0f, 106.0f, 0x1.98p+5},
    // A half degree of duration is a quarter degree of closing, exactly.
    {"Tie", 240.5f, 105.0f, 0x1.6ap+5},
    // 240.1 is a little more as a float: the closing lies above 45.05, not on it.
    {"SingleAboveTie", 240.1f, 105.0f, 0x1.686668p+5},
    // The dialog's limits of duration and centerline give -10 and 140 degrees.
    {"ShortestEarliest", 180.0f, 80.0f, -0x1.4p+3},
    {"LongestLatest", 360.0f, 140.0f, 0x1.18p+7},
    // Both figures fractions, each stored in single precision before the sum.
    {"Fraction", 228.3f, 107.7f, 0x1.4eccccp+5},
};

class camcard : public testing::TestWithParam<camcardcase> {};

TEST_P(camcard, ClosesAtTheWorkedOutAngle) {
  EXPECT_EQ(intakeclosingabdc(GetParam().duration, GetParam().centerline), GetParam().closing);
}

INSTANTIATE_TEST_SUITE_P(cards, camcard, testing::ValuesIn(camcardcases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
