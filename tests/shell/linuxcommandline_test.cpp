// Linux: our stand-in joins the arguments into a Win32 command line that the program's
// reading takes apart again, giving back the first argument's bytes exactly.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/commandline.h"
#include "user32/kernel32/filenames.h"

namespace {

// Sends each argument on a round trip: setcommandline joins argv into one line, GetCommandLineW
// hands it over, firstcommandargument takes out the first argument and filenamebytes turns it back
// into bytes to compare. Each test sets its own line before reading it.
struct argumentcase {
  std::string name;
  std::string argument;
};
void PrintTo(const argumentcase& c, std::ostream* out) {
  *out << c.name;
}

// The "straybytes" row is not valid UTF-8, so the wide form must carry such bytes without loss.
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
  // The blank in the program's path must not end it early, and "second" must not run into the
  // argument before it.
  const char* argv[] = {"/usr/bin/comp calc", GetParam().argument.c_str(), "second"};
  setcommandline(3, argv);
  WCHAR argument[128];
  // Zero is a valid length, from the "empty" row. The assertion stops the test on -1, when the
  // uninitialized buffer may not have been written.
  ASSERT_GE(firstcommandargument(GetCommandLineW(), argument, 128), 0);
  EXPECT_EQ(filenamebytes(argument), GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(arguments, standincommandline, testing::ValuesIn(argumentcases),
                         [](const auto& info) { return info.param.name; });

TEST(standincommandline, NoArgumentsNameNoBuild) {
  const char* argv[] = {"compcalc"};
  setcommandline(1, argv);
  WCHAR argument[16];
  EXPECT_EQ(firstcommandargument(GetCommandLineW(), argument, 16), -1);
}

}  // namespace
