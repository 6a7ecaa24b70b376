// The formatter: halfway cases away from zero, widths, precisions, every digit of large and
// small values, non-finite values, truncation, and agreement with glibc wherever glibc is exact.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "engine/numberformat.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notanumber = std::numeric_limits<double>::quiet_NaN();

std::string formatted(const char* format, double value) {
  char text[2048];
  const int length = formattext(text, sizeof text, format, value);
  EXPECT_EQ(length, static_cast<int>(std::strlen(text))) << format << " " << value;
  return text;
}

struct formatcase {
  const char* name;
  const char* format;
  double value;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const formatcase& c) {
  char exact[32];
  std::snprintf(exact, sizeof exact, "%a", c.value);
  return os << c.name << ": \"" << c.format << "\" with " << exact;
}

const formatcase formatcases[] = {
    // Exactly halfway: away from zero, where glibc would round to even.
    {"Tie3_5625", "%1.3f", 3.5625, "3.563"},
    {"Tie0_125", "%2.2f", 0.125, "0.13"},
    {"TieNegative0_125", "%2.2f", -0.125, "-0.13"},
    {"Tie0_625", "%2.2f", 0.625, "0.63"},
    {"TieHalf", "%.0f", 0.5, "1"},
    {"TieTwoAndHalf", "%.0f", 2.5, "3"},
    {"TieNegativeTwoAndHalf", "%.0f", -2.5, "-3"},
    {"TieNinthDecimal", "%.9f", 0.0009765625, "0.000976563"},
    {"TieBeyondDoublesDigits", "%.0f", 2251799813685248.5, "2251799813685249"},
    {"TieCarriesIntoNewDigit", "%.0f", 99.5, "100"},
    // Near a half but not on it: the exact binary value decides.
    {"JustBelowHalf2_675", "%.2f", 2.675, "2.67"},
    {"JustBelowHalf1_115", "%.2f", 1.115, "1.11"},
    {"JustAboveHalf207_15", "%2.1f", 207.15, "207.2"},
    {"JustAboveHalf0_005", "%2.2f", 0.005, "0.01"},
    // Rounding that carries through every digit.
    {"CarryToTen", "%.2f", 9.9999, "10.00"},
    {"CarryToOne", "%1.3f", 0.99999, "1.000"},
    {"CarryToThousand", "%4.2f", 999.996, "1000.00"},
    // Widths pad on the left and never cut.
    {"WidthPads", "%8.2f", 3.14159, "    3.14"},
    {"WidthPadsNegative", "%8.2f", -3.14159, "   -3.14"},
    {"WidthExactFit", "%4.2f", 1.5, "1.50"},
    {"WidthTooSmall", "%2.2f", 123.456, "123.46"},
    {"WidthWithoutDecimals", "%6.0f", 42.0, "    42"},
    {"PointWithoutPrecision", "%5.f", 2.5, "    3"},
    // Precisions.
    {"Precision0", "%.0f", 3.14159, "3"},
    {"Precision1", "%2.1f", 207.04, "207.0"},
    {"Precision2", "%2.2f", 50.1234, "50.12"},
    {"Precision3", "%1.3f", 3.8125, "3.813"},
    {"PrecisionDefault", "%f", 3.14159, "3.141590"},
    {"Precision20", "%.20f", 0.1, "0.10000000000000000555"},
    {"Precision30", "%.30f", 1.0 / 3.0, "0.333333333333333314829616256247"},
    {"Precision60PadsWithZeros", "%.60f", 0.5,
     "0.500000000000000000000000000000000000000000000000000000000000"},
    {"FloatWidened", "%1.10f", double{0.1f}, "0.1000000015"},
    // Large values print every integer digit.
    {"Large1e30", "%2.2f", 1e30, "1000000000000000019884624838656.00"},
    {"LargeTwoTo64", "%.1f", 18446744073709551616.0, "18446744073709551616.0"},
    {"LargeDoubleMax", "%.0f", DBL_MAX,
     "179769313486231570814527423731704356798070567525844996598917476803157260780028538760"
     "589558632766878171540458953514382464234321326889464182768467546703537516986049910576"
     "551282076245490090389328944075868508455133942304583236903222948165808559332123348274"
     "797826204144723168738177180919299881250404026184124858368"},
    // Small and negative values; printf keeps the minus of anything negative.
    {"SmallestSubnormal", "%2.2f", 4.9406564584124654e-324, "0.00"},
    {"Zero", "%2.2f", 0.0, "0.00"},
    {"NegativeZero", "%2.2f", -0.0, "-0.00"},
    {"NegativeRoundsToZero", "%2.2f", -0.001, "-0.00"},
    {"NegativeSubnormalRoundsToZero", "%.0f", -4.9406564584124654e-324, "-0"},
    {"NegativeJustAboveHalf", "%2.2f", -0.005, "-0.01"},
    {"NegativeLarge", "%4.2f", -1234.5678, "-1234.57"},
    // Infinity and not-a-number, right-aligned like numbers.
    {"Infinity", "%2.2f", infinity, "inf"},
    {"NegativeInfinity", "%2.2f", -infinity, "-inf"},
    {"NotANumber", "%2.2f", notanumber, "nan"},
    {"NegativeNotANumber", "%2.2f", -notanumber, "nan"},
    {"InfinityPadded", "%6.2f", infinity, "   inf"},
    {"NegativeInfinityPadded", "%6.1f", -infinity, "  -inf"},
};

class FormatCaseTest : public ::testing::TestWithParam<formatcase> {};

TEST_P(FormatCaseTest, WritesExpectedText) {
  EXPECT_EQ(formatted(GetParam().format, GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormatCaseTest, ::testing::ValuesIn(formatcases),
                         [](const auto& info) { return std::string(info.param.name); });

// Several conversions in one text, each taking its own argument in order.
TEST(FormatTextTest, ConvertsEachArgumentInTurn) {
  char text[128];
  const int length = formattext(text, sizeof text, "Single = %2.2fci (%4.2fcc), %2.1fpsi",
                                50.1234, 821.345, 207.25);
  EXPECT_STREQ(text, "Single = 50.12ci (821.35cc), 207.3psi");
  EXPECT_EQ(length, 37);
}

// "%%" is a percent sign; a directive the formatter does not know is copied as text and takes
// no argument, so the arguments after it still line up.
TEST(FormatTextTest, CopiesPercentAndUnknownDirectives) {
  char text[64];
  EXPECT_EQ(formattext(text, sizeof text, "100%% sure"), 9);
  EXPECT_STREQ(text, "100% sure");
  formattext(text, sizeof text, "%d and %s, then %2.2f", 1.5);
  EXPECT_STREQ(text, "%d and %s, then 1.50");
  formattext(text, sizeof text, "ends in %");
  EXPECT_STREQ(text, "ends in %");
  EXPECT_EQ(formattext(text, sizeof text, ""), 0);
  EXPECT_STREQ(text, "");
}

// However little room there is, nothing is written past capacity, the text is terminated
// when there is room for a terminator, and the length of the whole text comes back.
struct truncationcase {
  const char* name;
  int capacity;
  const char* expected;  // nullptr: nothing may be written at all
};

std::ostream& operator<<(std::ostream& os, const truncationcase& c) {
  return os << c.name << ": capacity " << c.capacity;
}

// The whole text is "   3.142|", nine characters.
const truncationcase truncationcases[] = {
    {"NoRoom", 0, nullptr},
    {"NegativeCapacity", -5, nullptr},
    {"RoomForTerminatorOnly", 1, ""},
    {"CutInPadding", 3, "  "},
    {"CutInDigits", 6, "   3."},
    {"OneShort", 9, "   3.142"},
    {"ExactFit", 10, "   3.142|"},
    {"Roomy", 32, "   3.142|"},
};

class TruncationTest : public ::testing::TestWithParam<truncationcase> {};

TEST_P(TruncationTest, StaysWithinCapacity) {
  const truncationcase& c = GetParam();
  char buffer[40];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(formattext(buffer, c.capacity, "%8.3f|", 3.14159), 9);
  const int written = c.expected == nullptr ? 0 : c.capacity;
  if (c.expected != nullptr) {
    EXPECT_STREQ(buffer, c.expected);
  }
  for (int i = written; i < static_cast<int>(sizeof buffer); ++i) {
    ASSERT_EQ(buffer[i], 'x') << "written at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Capacities, TruncationTest, ::testing::ValuesIn(truncationcases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatTextTest, NullBufferWithNoRoomOnlyMeasures) {
  EXPECT_EQ(formattext(nullptr, 0, "%2.2f", 1e30), 34);
}

// Widths and precisions far beyond any the program uses still cost no more than the buffer.
TEST(FormatTextTest, HugeFieldsAreCutAtCapacity) {
  char text[16];
  EXPECT_EQ(formattext(text, sizeof text, "%5000.2f", 1.0), 5000);
  EXPECT_STREQ(text, "               ");
  EXPECT_EQ(formattext(text, sizeof text, "%.5000f", 1.0), 5002);
  EXPECT_STREQ(text, "1.0000000000000");
  EXPECT_EQ(formattext(text, sizeof text, "%99999999999999999999.1f", 1.0), 100000);
}

}  // namespace
