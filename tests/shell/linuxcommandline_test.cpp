// Linux: our stand-in joins the arguments into a Win32 command line that the program's
// reading takes apart again, giving back the first argument's bytes exactly.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/commandline.h"
#include "user32/filenames.h"

namespace {

struct argumentcase {
  std::string name;
  std::string argument;
};
void PrintTo(const argumentcase& c, std::ostream* out) {
  *out << c.name;
}

const argumentcase argumentcases[] = {
    {"plain", "engine.ccbuild"},
    {"blanks", "/home/anna/My Builds/evo 1.ccbuild"},
    {"quote", "say \"3\".ccbuild"},
    {"backslashes", "a\\\\b\\"},
    {"backslashesbeforequote", "a\\\\\"b"},
    {"trailingbackslashes", "dir\\\\"},
    {"tab", "a\tb"},
    {"empty", ""},
    {"utf8", "B\xc3\xbcld.ccbuild"},
    {"straybytes", "\xff\xfe\x80.ccbuild"},
};

class standincommandline : public testing::TestWithParam<argumentcase> {};

TEST_P(standincommandline, GivesBackTheArgumentsBytes) {
  const char* argv[] = {"/usr/bin/comp calc", GetParam().argument.c_str(), "second"};
  setcommandline(3, argv);
  std::wstring argument;
  ASSERT_TRUE(firstcommandargument(GetCommandLineW(), &argument));
  EXPECT_EQ(filenamebytes(argument.c_str()), GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(arguments, standincommandline, testing::ValuesIn(argumentcases),
                         [](const auto& info) { return info.param.name; });

TEST(standincommandline, NoArgumentsNameNoBuild) {
  const char* argv[] = {"compcalc"};
  setcommandline(1, argv);
  std::wstring argument;
  EXPECT_FALSE(firstcommandargument(GetCommandLineW(), &argument));
}

}  // namespace
