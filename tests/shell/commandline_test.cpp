// The build named on the command line, read by the Windows C runtime's rules.
#include "shell/commandline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Runs firstcommandargument over whole command lines, one row per case, and checks both its return
// value and the buffer it fills. A result of -1 means no argument follows the program, and the
// buffer must then be left alone; otherwise the result is the argument's length without its
// terminator. A separate test gives it too little room, where the text is cut but the full length
// is still returned.
struct commandlinecase {
  std::string name;
  std::wstring line;
  // Tells a missing argument from an empty one: "emptyquoted" is named with length 0, while
  // "programonly" is not named and gives -1.
  bool named;
  std::wstring argument;
};
void PrintTo(const commandlinecase& c, std::ostream* out) {
  *out << c.name;
}

// In "threebackslashesandquote" the line holds three backslashes and a quote: the first two make
// one backslash and the third makes the quote literal, giving a\"b.
const commandlinecase commandlinecases[] = {
    // Nothing after the program.
    {"programonly", L"compcalc.exe", false, L""},
    {"trailingblanks", L"compcalc.exe  \t ", false, L""},
    {"quotedprogramwithblanks", L"\"C:\\Program Files\\compcalc.exe\"", false, L""},
    {"emptyline", L"", false, L""},
    // What Explorer and a shell hand over.
    {"plain", L"compcalc.exe engine.ccbuild", true, L"engine.ccbuild"},
    {"quotedpath", L"\"C:\\Program Files\\compcalc.exe\" \"C:\\My Builds\\evo 1.ccbuild\"", true,
     L"C:\\My Builds\\evo 1.ccbuild"},
    {"firstofseveral", L"compcalc.exe a.ccbuild b.ccbuild", true, L"a.ccbuild"},
    {"tabs", L"compcalc.exe\t\ta.ccbuild", true, L"a.ccbuild"},
    {"nonascii", L"compcalc.exe \"B\u00fcld \u6a5f.ccbuild\"", true, L"B\u00fcld \u6a5f.ccbuild"},
    {"programquotedmidway", L"C:\\\"Program Files\"\\compcalc.exe x", true, L"x"},
    // The runtime's quotes and backslashes.
    {"backslashesstay", L"p C:\\a\\\\b\\", true, L"C:\\a\\\\b\\"},
    {"quotedtrailingbackslash", L"p \"C:\\dir\\\\\"", true, L"C:\\dir\\"},
    {"escapedquote", L"p a\\\"b", true, L"a\"b"},
    {"threebackslashesandquote", L"p a\\\\\\\"b", true, L"a\\\"b"},
    {"quotesjoin", L"p a\" b \"c", true, L"a b c"},
    {"doubledquoteinquotes", L"p \"a\"\"b\"", true, L"a\"b"},
    {"emptyquoted", L"p \"\" x", true, L""},
};

class commandline : public testing::TestWithParam<commandlinecase> {};

TEST_P(commandline, GivesTheFirstArgument) {
  // Filled beforehand so that a write on the -1 path would show.
  WCHAR argument[64] = L"unchanged";
  long length = firstcommandargument(GetParam().line.c_str(), argument, 64);
  if (!GetParam().named) {
    EXPECT_EQ(length, -1);
    EXPECT_EQ(std::wstring(argument), L"unchanged");
    return;
  }
  EXPECT_EQ(length, static_cast<long>(GetParam().argument.size()));
  EXPECT_EQ(std::wstring(argument), GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(lines, commandline, testing::ValuesIn(commandlinecases),
                         [](const auto& info) { return info.param.name; });

TEST(commandline, AnArgumentLongerThanTheRoomIsCutAndItsLengthTold) {
  WCHAR argument[6];
  // The argument has 14 characters; room for 6 takes five of them and the terminator.
  EXPECT_EQ(firstcommandargument(L"p \"C:\\a long name\"", argument, 6), 14);
  EXPECT_EQ(std::wstring(argument), L"C:\\a ");
  // With room for one, only the terminator fits, replacing the x.
  WCHAR one[1] = {L'x'};
  EXPECT_EQ(firstcommandargument(L"p abc", one, 1), 3);
  EXPECT_EQ(one[0], 0);
}

}  // namespace
