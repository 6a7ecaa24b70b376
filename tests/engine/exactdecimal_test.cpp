// The exact digits' two paths: texts on either side of the quick path's limits (magnitude
// 2^63, nine decimals), ties on each side, and the quick path checked digit for digit
// against the big-integer one, which needs no printf to compare with and so runs on every
// platform.
#include "engine/exactdecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "engine/numberformat.h"

namespace {

constexpr double twoto63 = 9223372036854775808.0;

std::string hex(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// ---- Texts at the limits ------------------------------------------------------------

struct bordercase {
  const char* name;
  const char* format;
  double value;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const bordercase& c) {
  return os << c.name << ": \"" << c.format << "\" with " << hex(c.value);
}

// Expected texts from the values' exact decimal expansions.
const bordercase bordercases[] = {
    // Magnitude: the largest double below 2^63 is quick, 2^63 itself is not.
    {"BelowTwoTo63", "%.1f", 9223372036854774784.0, "9223372036854774784.0"},
    {"BelowTwoTo63AtNineDecimals", "%.9f", 9223372036854774784.0, "9223372036854774784.000000000"},
    {"NegativeBelowTwoTo63", "%.0f", -9223372036854774784.0, "-9223372036854774784"},
    {"TwoTo63", "%.1f", twoto63, "9223372036854775808.0"},
    {"TwoTo63AtNineDecimals", "%.9f", twoto63, "9223372036854775808.000000000"},
    {"TwoTo62AndMore", "%.9f", 4611686018427388928.0, "4611686018427388928.000000000"},
    // Precision: nine decimals are quick, ten are not.
    {"NineDecimals", "%.9f", 0.0003, "0.000300000"},
    {"TenDecimals", "%.10f", 1e-10, "0.0000000001"},
    {"NineDecimalsCarryToHundred", "%.9f", 99.9999999995, "100.000000000"},
    {"NineDecimalsJustBelowHalf", "%.9f", 0.9999999995, "0.999999999"},
    // Ties: with d decimals only a value of exactly d + 1 fraction bits lies halfway, so
    // the quick path meets ties of up to 10 bits and the big one those of 11 or more.
    {"QuickTieWithLongInteger", "%.9f", 4398046511104.0009765625, "4398046511104.000976563"},
    {"QuickTieAtNineDecimals", "%.9f", 4294967296.0009765625, "4294967296.000976563"},
    {"NegativeQuickTie", "%.9f", -0.0009765625, "-0.000976563"},
    {"BigTieAtTenDecimals", "%.10f", 0.00048828125, "0.0004882813"},
    {"BigTieWithLongInteger", "%.10f", 2199023255552.00048828125, "2199023255552.0004882813"},
    {"NotATieAtNineDecimals", "%.9f", 0.00048828125, "0.000488281"},
    // Fractions past 64 bits: the rounding bit falls in the upper word of the product.
    {"SixtyFourFractionBits", "%.9f", 0.000244140625, "0.000244141"},
    {"SixtyThreeFractionBits", "%.9f", 0.0006, "0.000600000"},
    {"RoundingBitIsTheProductsTop", "%.9f", 5e-10, "0.000000001"},
    {"JustBelowFiveTenBillionths", "%.9f", 4.9999999999999993e-10, "0.000000000"},
    {"JustAboveFiveTenBillionths", "%.9f", 5.0000000000000013e-10, "0.000000001"},
    {"TwoToMinus31", "%.9f", 4.656612873077392578125e-10, "0.000000000"},
    {"TwoToMinus30", "%.9f", 9.31322574615478515625e-10, "0.000000001"},
    {"SmallestNormal", "%.9f", 2.2250738585072014e-308, "0.000000000"},
    {"NegativeSubnormal", "%.9f", -4.9406564584124654e-324, "-0.000000000"},
};

class BorderTest : public testing::TestWithParam<bordercase> {};

TEST_P(BorderTest, WritesExactText) {
  const bordercase& c = GetParam();
  char text[64];
  formattext(text, sizeof text, c.format, c.value);
  EXPECT_STREQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(QuickPathLimits, BorderTest, testing::ValuesIn(bordercases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Cut at capacity ----------------------------------------------------------------
// Plain text, padding and digits are each copied as one block; a block that does not fit
// is cut, and the whole text's length still comes back.

struct cutcase {
  const char* name;
  const char* format;
  int capacity;
  const char* expected;
  int length;
};

std::ostream& operator<<(std::ostream& os, const cutcase& c) {
  return os << c.name << ": \"" << c.format << "\" in " << c.capacity;
}

const cutcase cutcases[] = {
    {"InPlainText", "abcdefgh%2.1f", 5, "abcd", 12},
    {"AtEndOfPlainText", "abcdefgh%2.1f", 9, "abcdefgh", 12},
    {"InPadding", "%9.1f", 4, "   ", 9},
    {"InIntegerDigits", "x%.1f", 3, "x1", 5},
    {"InDecimals", "%.9f", 5, "12.5", 12},
    {"InZerosPastStoredDecimals", "%.1100f", 8, "12.5000", 1103},
};

class CutTest : public testing::TestWithParam<cutcase> {};

TEST_P(CutTest, KeepsWithinCapacity) {
  const cutcase& c = GetParam();
  char buffer[32];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(formattext(buffer, c.capacity, c.format, 12.5), c.length);
  EXPECT_STREQ(buffer, c.expected);
  for (int i = c.capacity; i < static_cast<int>(sizeof buffer); ++i)
    ASSERT_EQ(buffer[i], 'x') << "written at " << i;
}

INSTANTIATE_TEST_SUITE_P(Blocks, CutTest, testing::ValuesIn(cutcases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The quick path against the big-integer path -------------------------------------

::testing::AssertionResult quickmatchesbig(double magnitude, int decimals) {
  exactdecimal quick;
  exactdecimal big;
  if (!makeshortexactdecimal(magnitude, decimals, quick))
    return testing::AssertionFailure()
           << hex(magnitude) << " with " << decimals << " decimals: the quick path declined";
  makebigexactdecimal(magnitude, decimals, big);
  const std::string quicktext(quick.digits, quick.integerlength + quick.fractionlength);
  const std::string bigtext(big.digits, big.integerlength + big.fractionlength);
  if (quick.integerlength == big.integerlength && quick.fractionlength == big.fractionlength &&
      quicktext == bigtext)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << hex(magnitude) << " with " << decimals << " decimals: quick " << quicktext << " ("
         << quick.integerlength << " integer digits), big " << bigtext << " (" << big.integerlength
         << ")";
}

double frombits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Every exponent the quick path takes, subnormals included, with any mantissa.
TEST(QuickPathTest, AgreesWithBigPathBelowTwoTo63) {
  std::mt19937_64 random(6300);
  for (int i = 0; i < 50000; ++i) {
    const std::uint64_t exponentfield = random() % 1086;  // 1086 would be 2^63
    const std::uint64_t mantissa = random() & ((std::uint64_t{1} << 52) - 1);
    const double value = frombits(exponentfield << 52 | mantissa);
    ASSERT_TRUE(quickmatchesbig(value, static_cast<int>(random() % 10)));
  }
}

// Around each halfway point of the program's figures: the halfway double itself where
// there is one, else the two doubles on either side, decided by the last bit.
TEST(QuickPathTest, AgreesWithBigPathAroundHalfwayPoints) {
  std::mt19937_64 random(3875);
  for (int i = 0; i < 20000; ++i) {
    const int decimals = static_cast<int>(random() % 10);
    const double step = std::pow(10.0, -decimals);
    const double halfway = (static_cast<double>(random() % 100000) + 0.5) * step;
    for (double value : {std::nextafter(halfway, 0.0), halfway, std::nextafter(halfway, 1e9)})
      ASSERT_TRUE(quickmatchesbig(value, decimals));
  }
}

// The largest values the quick path takes, where the integer part nearly fills its word.
TEST(QuickPathTest, AgreesWithBigPathJustBelowTwoTo63) {
  double value = twoto63;
  for (int i = 0; i < 2000; ++i) {
    value = std::nextafter(value, 0.0);
    ASSERT_TRUE(quickmatchesbig(value, i % 10));
  }
}

struct declinedcase {
  const char* name;
  double magnitude;
  int decimals;
};

std::ostream& operator<<(std::ostream& os, const declinedcase& c) {
  return os << c.name << ": " << hex(c.magnitude) << " with " << c.decimals << " decimals";
}

// Beyond its limits the quick path leaves the value to the big one, whose text the tables
// above and the printf comparison check.
// clang-format off
const declinedcase declinedcases[] = {
    {"TwoTo63", twoto63, 0},
    {"AboveTwoTo63", 1e19, 3},
    {"Largest", 1.7976931348623157e308, 2},
    {"TenDecimals", 1.0, 10},
    {"ManyDecimals", 0.1, 1074},
};
// clang-format on

class DeclinedTest : public testing::TestWithParam<declinedcase> {};

TEST_P(DeclinedTest, LeavesTheResultAlone) {
  exactdecimal result;
  result.integerlength = -1;
  EXPECT_FALSE(makeshortexactdecimal(GetParam().magnitude, GetParam().decimals, result));
  EXPECT_EQ(result.integerlength, -1);
}

INSTANTIATE_TEST_SUITE_P(BeyondLimits, DeclinedTest, testing::ValuesIn(declinedcases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
