// The field number reader: the decimal grammar, single rounding, range and locale, and
// what a field's whole text is: blank, a number, or not a number.
#include "form/decimalreader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
// Stands in for "nothing stored": readdecimal must leave the value alone.
constexpr float untouched = -12345.0f;

struct readcase {
  const char* name;
  std::string text;
  bool isnumber;
  float expected;  // untouched when isnumber is false
};

std::ostream& operator<<(std::ostream& out, const readcase& c) {
  std::string shown = c.text.size() > 60 ? c.text.substr(0, 60) + "..." : c.text;
  return out << "\"" << shown << "\" (" << c.text.size() << " chars)";
}

std::string repeated(char c, int count) {
  return std::string(static_cast<size_t>(count), c);
}

const readcase readcases[] = {
    // Plain numbers and where they stop.
    {"integer", "6", true, 6.0f},
    {"decimal", "3.875", true, 3.875f},
    {"trailingletters", "3.875abc", true, 3.875f},
    {"leadingpoint", ".030", true, 0.030f},
    {"trailingpoint", "5.", true, 5.0f},
    {"blanksandsign", "  -.5", true, -0.5f},
    {"plussign", "+4.25", true, 4.25f},
    {"negativezero", "-0", true, -0.0f},
    {"everywhitespace", " \t\n\v\f\r7", true, 7.0f},
    {"secondpoint", "1.2.3", true, 1.2f},
    {"innerblank", "1 2", true, 1.0f},
    {"commaseparator", "3,875", true, 3.0f},
    {"hexreadsitszero", "0x10", true, 0.0f},
    // Exponents, only when digits follow.
    {"exponent", "1e2", true, 100.0f},
    {"exponentcapital", "2.5E-1", true, 0.25f},
    {"exponentplus", "1e+1", true, 10.0f},
    {"exponentnodigits", "1e", true, 1.0f},
    {"exponentsignonly", "1e+", true, 1.0f},
    {"exponentletter", "7ex", true, 7.0f},
    {"pointthenexponent", "123.45e2", true, 12345.0f},
    // No number at all.
    {"empty", "", false, untouched},
    {"blanksonly", "   ", false, untouched},
    {"lonesign", "+", false, untouched},
    {"lonepoint", ".", false, untouched},
    {"signpoint", "-.", false, untouched},
    {"pointexponent", ".e5", false, untouched},
    {"infinityword", "inf", false, untouched},
    {"infinitywordlong", "-infinity", false, untouched},
    {"notanumber", "nan", false, untouched},
    {"letters", "abc", false, untouched},
    {"blankaftersign", "- 5", false, untouched},
    // Beyond single range: an infinity of its sign; below it, zero.
    {"toolarge", "1e39", true, infinity},
    {"toolargenegative", "-1e39", true, -infinity},
    {"largestfloat", "3.4028234e38", true, std::numeric_limits<float>::max()},
    {"smallestsubnormal", "1.4e-45", true, std::numeric_limits<float>::denorm_min()},
    {"underflow", "1e-50", true, 0.0f},
    {"hugeexponent", "1e99999999999999999999999999", true, infinity},
    {"hugenegativeexponent", "-1e-99999999999999999999999999", true, -0.0f},
    {"zerohugeexponent", "0e99999999999999999999999999", true, 0.0f},
    // Rounded once, straight to single: through a double this one lands on the halfway
    // point 1 + 2^-24 and then ties down to 1.
    {"justabovehalfway", "1.000000059604644775390626", true, 1.0f + 0x1p-23f},
    {"justbelowhalfway", "1.000000059604644775390624", true, 1.0f},
    {"tietoeven", "16777217", true, 16777216.0f},
    // Long digit strings: every digit counts, however far out.
    {"tiethenfardigit", "16777217." + repeated('0', 300) + "1", true, 16777218.0f},
    {"manyleadingzeros", "0." + repeated('0', 500) + "1e502", true, 10.0f},
    {"manyintegerdigits", repeated('9', 400), true, infinity},
    {"manydigitsscaled", "1" + repeated('0', 400) + "e-400", true, 1.0f},
    {"manyzeros", repeated('0', 1000), true, 0.0f},
};

class readdecimaltest : public testing::TestWithParam<readcase> {};

TEST_P(readdecimaltest, readsthelongestleadingdecimal) {
  const readcase& c = GetParam();
  float value = untouched;
  EXPECT_EQ(readdecimal(c.text.c_str(), &value), c.isnumber);
  // Bitwise, so the sign of zero and infinities count too.
  float expected = c.expected;
  EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
      << "read " << value << ", expected " << expected;
}

INSTANTIATE_TEST_SUITE_P(grammar, readdecimaltest, testing::ValuesIn(readcases),
                         [](const testing::TestParamInfo<readcase>& info) {
                           return std::string(info.param.name);
                         });

// ---- A field's text as the form takes it -------------------------------------------------

struct fieldcase {
  const char* name;
  std::string text;
  fieldreading reading;
  float expected;  // untouched unless a number
};

std::ostream& operator<<(std::ostream& out, const fieldcase& c) {
  return out << "\"" << c.text << "\"";
}

constexpr fieldreading blank = fieldreading::blank;
constexpr fieldreading number = fieldreading::number;
constexpr fieldreading notanumber = fieldreading::notanumber;

const fieldcase fieldcases[] = {
    // Blank: nothing, or white space only.
    {"empty", "", blank, untouched},
    {"blanks", "   ", blank, untouched},
    {"everywhitespace", " \t\n\v\f\r", blank, untouched},
    // A number, then nothing or a rest without a digit: a unit, a degree sign, letters.
    {"plain", "3.875", number, 3.875f},
    {"blanksaround", "  .030  ", number, 0.030f},
    {"unit", "85cc", number, 85.0f},
    {"unitafterblank", "7.440 in", number, 7.44f},
    {"inches", "3.875in", number, 3.875f},
    {"degreesign", "30\xb0", number, 30.0f},
    {"exponentwithoutdigits", "4e", number, 4.0f},
    {"exponentsignonly", "1e+", number, 1.0f},
    {"trailingpoint", "5.", number, 5.0f},
    {"negativezero", "-0", number, -0.0f},
    {"toolarge", "1e39", number, infinity},
    // Not a number: no number at the start...
    {"letters", "x", notanumber, untouched},
    {"letterforzero", "o.030", notanumber, untouched},
    {"infinityword", "inf", notanumber, untouched},
    {"notanumberword", "nan", notanumber, untouched},
    {"lonesign", "-", notanumber, untouched},
    {"lonepoint", ".", notanumber, untouched},
    {"blankaftersign", "- 5", notanumber, untouched},
    // ...or a digit in the rest after it: what the operator meant is more than its start.
    {"thousandscomma", "3,875", notanumber, untouched},
    {"decimalcomma", "85,9", notanumber, untouched},
    {"feetcomma", "5,280", notanumber, untouched},
    {"hexdigitsafter", "4.0x1", notanumber, untouched},
    {"hexadecimal", "0x10", notanumber, untouched},
    {"secondpoint", "1.2.3", notanumber, untouched},
    {"twonumbers", "1 2", notanumber, untouched},
    {"unitwithdigit", "85cc2", notanumber, untouched},
    {"exponentthenletterdigit", "1e5e5", notanumber, untouched},
};

class readfieldvaluetest : public testing::TestWithParam<fieldcase> {};

TEST_P(readfieldvaluetest, isblankanumberornot) {
  const fieldcase& c = GetParam();
  float value = untouched;
  EXPECT_EQ(readfieldvalue(c.text.c_str(), &value), c.reading);
  float expected = c.expected;
  EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
      << "read " << value << ", expected " << expected;
}

INSTANTIATE_TEST_SUITE_P(fieldtext, readfieldvaluetest, testing::ValuesIn(fieldcases),
                         [](const testing::TestParamInfo<fieldcase>& info) {
                           return std::string(info.param.name);
                         });

// Qt sets the process locale from the environment; a German user's comma separator must
// not change what the point means in a field.
TEST(readdecimallocale, pointstaystheseparatorundergermannumbers) {
  std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // The German locale's name on glibc and on the Windows runtimes.
  const char* const germannames[] = {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252"};
  const char* german = nullptr;
  for (const char* name : germannames) {
    if (german == nullptr && std::setlocale(LC_NUMERIC, name) != nullptr) german = name;
  }
  if (german == nullptr) GTEST_SKIP() << "no German locale is installed";
  float point = 0.0f;
  float comma = untouched;
  fieldreading readpoint = readfieldvalue("3.875", &point);
  fieldreading readcomma = readfieldvalue("3,875", &comma);
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(readpoint, fieldreading::number);
  EXPECT_EQ(point, 3.875f);
  EXPECT_EQ(readcomma, fieldreading::notanumber);
  EXPECT_EQ(comma, untouched);
}

}  // namespace
