// The chart's parts that need no dialog, on every platform: the copied table's text and its
// line ends, and the round values of its axes.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "shell/chartscale.h"
#include "shell/charttable.h"

namespace {

// ---- The table ----------------------------------------------------------------------------

chartfigures falling() {
  chartfigures f{};
  for (int i = 0; i < chartclosings; ++i) {
    f.corrected[i] = 10.0f - 0.05f * static_cast<float>(i);
    f.cranking[i] = 220.0f - 1.25f * static_cast<float>(i);
  }
  return f;
}

// The clipboard's line break is the platform's: CRLF on Windows, as its text formats have
// it, LF elsewhere.
TEST(charttable, LinesEndAsThePlatformsText) {
#ifdef _WIN32
  EXPECT_STREQ(textlineend, "\r\n");
#else
  EXPECT_STREQ(textlineend, "\n");
#endif
  static char text[charttablesize];
  const int length = charttabletext(falling(), textlineend, text);
  EXPECT_EQ(length, static_cast<int>(std::strlen(text)));
  const std::string table(text);
  const std::string end(textlineend);
  EXPECT_EQ(table.rfind("Intake closing\tCorrected ratio\tCranking psi" + end + "10\t10.00\t220.0" +
                            end + "11\t9.95\t218.8" + end,
                        0),
            0u)
      << table;
  EXPECT_NE(table.find(end + "90\t6.00\t120.0" + end), std::string::npos) << table;
  EXPECT_EQ(table.size() - table.rfind(end), end.size()) << "the last line ends too";
}

// The engine's formatter rounds a tie away from zero, as the form's results do ("%2.2f" of
// 9.625 is 9.63, where glibc's printf gives 9.62), and the widest figures still fit.
TEST(charttable, FiguresAreTheEnginesFormatting) {
  chartfigures f = falling();
  f.corrected[0] = 9.625f;
  f.cranking[0] = 0.25f;
  f.corrected[1] = 99999.99f;
  f.cranking[1] = 999999.9f;
  static char text[charttablesize];
  charttabletext(f, "\n", text);
  const std::string table(text);
  EXPECT_NE(table.find("\n10\t9.63\t0.3\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\n11\t99999.99\t999999.9\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\n90\t"), std::string::npos) << "every degree fits the text";
}

// ---- The axes -----------------------------------------------------------------------------

struct scalecase {
  const char* name;
  double least, most;
  double low, high, step;
  int decimals;
};
std::ostream& operator<<(std::ostream& out, const scalecase& c) {
  return out << c.name;
}

const scalecase scalecases[] = {
    // The worked example's two axes.
    {"ratio", 6.18, 10.05, 6, 11, 1, 0},
    {"pressure", 116.1, 218.2, 100, 250, 50, 0},
    // Narrow and wide ranges, and a step below one.
    {"narrow", 9.52, 9.61, 9.5, 9.62, 0.02, 2},
    {"tenths", 7.25, 8.1, 7.2, 8.2, 0.2, 1},
    {"wide", 12, 4300, 0, 5000, 1000, 0},
    // One value, and nothing finite, still give an axis.
    {"single", 8, 8, 8, 8.2, 0.2, 1},
    {"zero", 0, 0, 0, 0.2, 0.2, 1},
    {"notfinite", 1.0 / 0.0, 1, 0, 0.2, 0.2, 1},
};

class roundaxis : public testing::TestWithParam<scalecase> {};

TEST_P(roundaxis, CoversTheFiguresAtRoundSteps) {
  const scalecase& c = GetParam();
  const chartscale s = roundscale(c.least, c.most, 5);
  EXPECT_NEAR(s.low, c.low, 1e-9);
  EXPECT_NEAR(s.high, c.high, 1e-9);
  EXPECT_NEAR(s.step, c.step, 1e-9);
  EXPECT_EQ(s.decimals, c.decimals);
  EXPECT_NEAR(tickvalue(s, tickcount(s) - 1), s.high, 1e-9) << "the last tick is the top";
  EXPECT_LE(tickcount(s), 11);
}

INSTANTIATE_TEST_SUITE_P(axes, roundaxis, testing::ValuesIn(scalecases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
