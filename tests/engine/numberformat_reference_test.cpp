// The formatter against glibc's printf over many doubles. glibc prints every double from its
// exact value and rounds only true halfway cases differently (to even), so it is the
// reference for all values but those; for a halfway case glibc is asked under the rounding
// mode that points away from zero, which it honours, and then rounds the way we do.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/numberformat.h"

namespace {

constexpr int textsize = 1600;  // 309 integer digits, a point and 1100 decimals fit

// Whether the value lies exactly halfway between two texts with this many decimals: its
// exact expansion (which glibc gives) has a 5 just past them and nothing after.
bool ishalfway(double value, int decimals) {
  char exact[textsize];
  std::snprintf(exact, sizeof exact, "%.1100f", value);
  const char* past = std::strchr(exact, '.') + 1 + decimals;
  if (*past != '5') return false;
  while (*++past != '\0') {
    if (*past != '0') return false;
  }
  return true;
}

::testing::AssertionResult matchesreference(double value, int decimals, int width) {
  char format[24];
  std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
  const bool halfway = ishalfway(value, decimals);
  if (halfway) std::fesetround(std::signbit(value) ? FE_DOWNWARD : FE_UPWARD);
  char expected[textsize];
  const int expectedlength = std::snprintf(expected, sizeof expected, format, value);
  if (halfway) std::fesetround(FE_TONEAREST);
  char actual[textsize];
  const int actuallength = formattext(actual, sizeof actual, format, value);
  if (expectedlength == actuallength && std::strcmp(expected, actual) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << format << "\" with " << std::hexfloat
                                       << value << ": expected " << expected << ", got "
                                       << actual;
}

// Mostly the precisions the program uses, now and then one that needs every decimal a
// double can have.
int randomdecimals(std::mt19937_64& random) {
  const int pick = static_cast<int>(random() % 100);
  if (pick == 0) return 1074;
  if (pick == 1) return 1100;
  if (pick < 10) return static_cast<int>(random() % 60);
  return static_cast<int>(random() % 8);
}

int randomwidth(std::mt19937_64& random) { return static_cast<int>(random() % 12); }

// Any finite double at all: every exponent, subnormals included.
TEST(FormatReferenceTest, RandomBitPatterns) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_TRUE(matchesreference(value, randomdecimals(random), randomwidth(random)));
  }
}

// Values the size of the program's figures: displacements, ratios, pressures.
TEST(FormatReferenceTest, EngineSizedValues) {
  std::mt19937_64 random(7440);
  std::uniform_real_distribution<double> figure(-3000.0, 6000.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = figure(random);
    ASSERT_TRUE(matchesreference(value, randomdecimals(random), randomwidth(random)));
  }
}

// Multiples of small powers of two and single-precision values widened to double: where
// halfway cases and long carries are common.
TEST(FormatReferenceTest, ShortBinaryFractions) {
  std::mt19937_64 random(3875);
  for (int i = 0; i < 20000; ++i) {
    const int halvings = static_cast<int>(random() % 14);
    const double whole = static_cast<double>(static_cast<std::int64_t>(random() % 2000001) -
                                             1000000);
    const double value = std::ldexp(whole, -halvings);
    const int decimals = static_cast<int>(random() % 15);
    ASSERT_TRUE(matchesreference(value, decimals, randomwidth(random)));
    const float single = static_cast<float>(value / 7.0);
    ASSERT_TRUE(matchesreference(single, randomdecimals(random), randomwidth(random)));
  }
}

// The extremes of the double range at full precision.
TEST(FormatReferenceTest, Extremes) {
  const double extremes[] = {
      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
      std::numeric_limits<double>::max(),        std::numeric_limits<double>::epsilon(),
      std::nextafter(1.0, 0.0),                  std::nextafter(0.5, 1.0),
  };
  for (const double value : extremes) {
    for (const int decimals : {0, 2, 17, 1073, 1074, 1100}) {
      EXPECT_TRUE(matchesreference(value, decimals, 0));
      EXPECT_TRUE(matchesreference(-value, decimals, 0));
    }
  }
}

}  // namespace
