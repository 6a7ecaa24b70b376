// The build file's text: what is written, that every build reads back as it was, what a
// person may write by hand, and every kind of damaged file refused with its line; and the
// bounded text its messages are put together in.
#include "form/buildtext.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form/boundedtext.h"

namespace {

// Turns a setting's name into its index in buildsettings, the index that build::chosen and
// build::text share, by a linear search. A misspelt name records a failure without stopping the
// test; 0 is then returned so that the caller still has an index inside the arrays.
int settingindex(const std::string& name) {
  for (int i = 0; i < buildsettingcount; ++i)
    if (name == buildsettings[i].name) return i;
  ADD_FAILURE() << "no setting " << name;
  return 0;
}

// Starts from startbuild, so everything but the one group keeps the form's start. The button is
// stored unchecked: it must be one of the ids in the setting's choices, or 0 for a group with no
// button chosen.
build withchoice(const char* setting, int button) {
  build b = startbuild();
  b.chosen[settingindex(setting)] = button;
  return b;
}
// Stores the text through settext rather than directly, so the limit settext sets applies to test
// data too. The text is handed over as a C string, so one with a NUL inside would end there.
build withtext(const char* setting, const std::string& text) {
  build b = startbuild();
  settext(&b, settingindex(setting), text.c_str());
  return b;
}

// The file's text for a build, or "" with the problem in *problem.
bool write(const build& b, std::string* text, std::string* problem) {
  // Static, so the whole buffer stays off the stack; each call overwrites it, which is why the
  // result is copied into *text before returning.
  static char out[buildtextlimit];
  char message[buildmessagesize];
  std::size_t length = 0;
  if (!writebuildtext(b, out, &length, message)) {
    *problem = message;
    // Only *problem has been assigned by now. *text keeps what the caller had in it, and
    // RefusesToWriteATextLongerThanABuildHolds checks exactly that.
    return false;
  }
  // Copies by the length writebuildtext reported, so a NUL inside the output would reach the
  // comparisons instead of cutting the text short.
  text->assign(out, length);
  return true;
}

// Puts a build into one line that serves both for comparing two builds and for showing the
// difference when they are unequal. A choice appears as its button id and a text in brackets, for
// example "bore=204" and "bore.other=[  3.9  ]", so blanks at either end stay visible. Only the
// member that fits a setting's kind is looked at: chosen for a choice, text for the others.
std::string describe(const build& b) {
  std::string out;
  for (int i = 0; i < buildsettingcount; ++i) {
    out += std::string(buildsettings[i].name) + "=";
    out += buildsettings[i].kind == settingkind::choice ? std::to_string(b.chosen[i])
                                                        : "[" + std::string(b.text[i]) + "]";
    out += " ";
  }
  return out;
}

// Passes the size along with the pointer, so a file with a NUL byte in it reaches the reader
// whole; the damaged case "nul" depends on this.
bool readtext(const std::string& text, build* b, buildtexterror* error) {
  return readbuildtext(text.data(), text.size(), b, error);
}

// Must stay above handwrittencases and damagedcases. Those arrays are built from it before main
// runs, and objects within one source file are initialised in the order they are defined.
const std::string header = "Engine Compression Calculator build, format 1\n";

// ---- What is written -----------------------------------------------------------------

// The worked example of the README, as the program saves it.
TEST(buildtext, WritesEverySettingInTheFormsOrder) {
  // Height and gasket thickness are not touched below, so the expected lines height = zero and
  // gasket.thickness = ".030" come from startbuild. The button ids are written as the names of
  // their choices: 204 as 3.875, 305 as 4.250, 505 as 85cc.
  build b = startbuild();
  b.chosen[settingindex("bore")] = 204;
  b.chosen[settingindex("stroke")] = 305;
  b.chosen[settingindex("dome")] = iddomevolume;
  b.chosen[settingindex("chamber")] = 505;
  settext(&b, settingindex("gasket.bore"), "3.875");
  settext(&b, settingindex("cam.intakeclose"), "30");
  settext(&b, settingindex("cam.rodlength"), "7.440");
  std::string text, problem;
  ASSERT_TRUE(write(b, &text, &problem)) << problem;
  // Compares the whole file, so the order of the settings, the comment at the top and the empty
  // fields are all fixed by this one expectation.
  EXPECT_EQ(text, header +
                      "# Each group's chosen button (none: no button chosen), then the text of "
                      "each field\n"
                      "# it owns, as typed, in double quotes.\n"
                      "bore = 3.875\n"
                      "bore.other = \"\"\n"
                      "stroke = 4.250\n"
                      "stroke.other = \"\"\n"
                      "dome = volume\n"
                      "dome.volume = \"\"\n"
                      "dome.inchdown = \"\"\n"
                      "chamber = 85cc\n"
                      "chamber.other = \"\"\n"
                      "height = zero\n"
                      "height.below = \"\"\n"
                      "height.above = \"\"\n"
                      "gasket.bore = \"3.875\"\n"
                      "gasket.thickness = \".030\"\n"
                      "cam.intakeclose = \"30\"\n"
                      "cam.rodlength = \"7.440\"\n");
}

// A quote and a backslash each get a backslash in front, while bytes 0x01, 0x7F and 0xE9 become \x
// and two capital hexadecimal digits. The blank at the end of the text is printable and stays as
// it is inside the quotes.
TEST(buildtext, WritesOddBytesAsEscapesSoTheFileStaysPlainAscii) {
  std::string text, problem;
  ASSERT_TRUE(write(withtext("bore.other", "a\"b\\c\x01\x7f\xe9 "), &text, &problem));
  EXPECT_NE(text.find("bore.other = \"a\\\"b\\\\c\\x01\\x7F\\xE9 \"\n"), std::string::npos) << text;
  // Read as unsigned char so that a byte such as 0xE9 is compared and reported as 233, not as a
  // negative number.
  for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int{c};
}

// The text is 65 characters, one over the limit. For the writer to notice, settext must keep that
// one extra character; if it cut at 64, the build would be written with a text the operator never
// typed.
TEST(buildtext, RefusesToWriteATextLongerThanABuildHolds) {
  std::string text = "unchanged", problem;
  EXPECT_FALSE(
      write(withtext("dome.volume", std::string(buildtextcapacity + 1, '7')), &text, &problem));
  EXPECT_EQ(problem, "the text of dome.volume is longer than the 64 characters a build holds");
  EXPECT_EQ(text, "unchanged");
}

// ---- Every build reads back as it was --------------------------------------------------

struct roundtripcase {
  // Also becomes part of the test's name, so it must be unique among the cases and, by the time it
  // is returned, hold only letters, digits and underscores.
  std::string name;
  build b;
};
// GoogleTest finds this overload through the namespace of the case type and uses it to show the
// parameter of a failing test; otherwise it would print the object's raw bytes.
void PrintTo(const roundtripcase& c, std::ostream* out) {
  *out << c.name << ": " << describe(c.b);
}

// Builds the cases from the buildsettings table itself, so a button or group added there gets its
// round trip without a change here.
std::vector<roundtripcase> roundtripcases() {
  std::vector<roundtripcase> cases;
  // Every button of every group, and no button.
  for (const buildsetting& setting : buildsettings) {
    if (setting.kind != settingkind::choice) continue;
    // The button id goes into the name, as in bore_204, so the ids within a group must differ or
    // two cases would share a name.
    for (int i = 0; i < setting.choicecount; ++i)
      cases.push_back({std::string(setting.name) + "_" + std::to_string(setting.choices[i].button),
                       withchoice(setting.name, setting.choices[i].button)});
    // Button 0 stands for a group with nothing chosen, which the file spells "none".
    cases.push_back({std::string(setting.name) + "_none", withchoice(setting.name, 0)});
  }
  // Texts an operator may leave in a field, byte for byte.
  const std::pair<const char*, std::string> texts[] = {
      {"empty", ""},
      {"blanksaround", "  3.9  "},
      {"onlyblanks", "   "},
      {"quotes", "\"3.9\""},
      {"backslashes", "\\\\x41\\"},
      {"hashandequals", "# = #"},
      {"latin1", "3,9\xb0 \xe9\xff"},
      {"controls", std::string("\x01\t\r\n\x1f\x7f", 6)},
      {"escapelookalike", "\\x4"},
      {"full", std::string(buildtextcapacity, '9')},
  };
  // Ten texts in three fields give 30 cases, each alone in an otherwise fresh build.
  for (const auto& text : texts)
    for (const char* field : {"bore.other", "gasket.thickness", "cam.rodlength"})
      cases.push_back({std::string(text.first) + "_" + field, withtext(field, text.second)});
  // A whole form at once.
  build everything = startbuild();
  // Takes the last button of each group and gives each field a text made of its own name, a quote
  // and its index. No two fields hold the same text, so two that were swapped on the way would
  // show, and the quote makes each of them need an escape.
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    if (setting.kind == settingkind::choice)
      everything.chosen[i] = setting.choices[setting.choicecount - 1].button;
    else
      settext(&everything, i, (std::string(setting.name) + " \"" + std::to_string(i)).c_str());
  }
  cases.push_back({"everything", everything});
  // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
  // quotes_bore.other becomes quotes_bore_other.
  for (roundtripcase& c : cases)
    for (char& ch : c.name)
      if (ch == '.') ch = '_';
  return cases;
}

class buildroundtrip : public testing::TestWithParam<roundtripcase> {};

// Writes the build, reads the text into a different build and compares the two, then writes the
// result again.
TEST_P(buildroundtrip, ReadsBackExactlyWhatWasWritten) {
  std::string text, problem;
  ASSERT_TRUE(write(GetParam().b, &text, &problem)) << problem;
  build read = withchoice("bore", 207);  // anything but the build itself
  buildtexterror error;
  ASSERT_TRUE(readtext(text, &read, &error)) << "line " << error.line << ": " << error.what;
  EXPECT_EQ(describe(read), describe(GetParam().b));
  // The second writing must match the first byte for byte, which also covers whatever describe
  // does not show.
  std::string again;
  ASSERT_TRUE(write(read, &again, &problem));
  EXPECT_EQ(again, text);
}

INSTANTIATE_TEST_SUITE_P(builds, buildroundtrip, testing::ValuesIn(roundtripcases()),
                         [](const auto& info) { return info.param.name; });

// ---- What a person may write -------------------------------------------------------------

struct handwrittencase {
  std::string name;
  std::string text;
  // The complete build expected, not just the settings the file names: what is left out must come
  // back as startbuild has it.
  build expected;
};
void PrintTo(const handwrittencase& c, std::ostream* out) {
  *out << c.name;
}

// Covers the common pair in the cases below, a bore button together with one typed text; the rest
// is the form's start.
build boreandtext(int bore, const char* field, const char* text) {
  build b = withchoice("bore", bore);
  settext(&b, settingindex(field), text);
  return b;
}

// In "mixedlineends" the \r\n counts as one line end and the lone \r after it ends an empty line.
// Bytes outside ASCII are accepted in a comment, as "commentinownlanguage" shows, though
// damagedcases has them refused in a text. Escapes may use small hexadecimal digits here even
// though the writer uses capitals.
const handwrittencase handwrittencases[] = {
    // Settings left out keep the form's start.
    {"signatureonly", header, startbuild()},
    {"signaturewithoutlineend", "Engine Compression Calculator build, format 1", startbuild()},
    {"onesetting", header + "bore = 4.125\n", withchoice("bore", 206)},
    {"noneunchecksthestart", header + "height = none\n", withchoice("height", 0)},
    // Line ends, blanks, comments and order.
    {"crlf",
     "Engine Compression Calculator build, format 1\r\nbore = other\r\nbore.other = "
     "\"3.9\"\r\n",
     boreandtext(idboreother, "bore.other", "3.9")},
    {"cronly",
     "Engine Compression Calculator build, format 1\rbore = other\rbore.other = \"3.9\"\r",
     boreandtext(idboreother, "bore.other", "3.9")},
    {"mixedlineends", header + "bore = other\r\n\rbore.other = \"3.9\"\n",
     boreandtext(idboreother, "bore.other", "3.9")},
    {"anyorder", header + "bore.other = \"3.9\"\nbore = other\n",
     boreandtext(idboreother, "bore.other", "3.9")},
    {"blanksandtabs", header + " \t bore\t=\t other \t\n\tbore.other=\"3.9\"  \n",
     boreandtext(idboreother, "bore.other", "3.9")},
    {"comments",
     header + "# my Evo\n  # indented\nbore = other # typed in\nbore.other = \"#3\" # "
              "a hash inside quotes is text\n",
     boreandtext(idboreother, "bore.other", "#3")},
    {"blanklines", header + "\n\n   \nbore = 3.498\n\n", withchoice("bore", 200)},
    {"commentinownlanguage", header + "# Motor f\xc3\xbcr Anna\nbore = 3.498\n",
     withchoice("bore", 200)},
    {"lowercasehex", header + "bore.other = \"\\xe9\\x7f\"\n", withtext("bore.other", "\xe9\x7f")},
    {"escapedquote", header + "bore.other = \"say \\\"3\\\"\"\n",
     withtext("bore.other", "say \"3\"")},
    // An editor that marks its UTF-8 with a byte-order mark.
    {"utf8bom", "\xef\xbb\xbf" + header + "bore = 3.498\n", withchoice("bore", 200)},
    {"emptytext", header + "gasket.thickness = \"\"\n", withtext("gasket.thickness", "")},
};

class buildhandwritten : public testing::TestWithParam<handwrittencase> {};

// read is not prepared with startbuild, so the start values of settings a file leaves out have to
// be there after readtext without this test's help.
TEST_P(buildhandwritten, Reads) {
  build read;
  buildtexterror error;
  ASSERT_TRUE(readtext(GetParam().text, &read, &error))
      << "line " << error.line << ": " << error.what;
  EXPECT_EQ(describe(read), describe(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(files, buildhandwritten, testing::ValuesIn(handwrittencases),
                         [](const auto& info) { return info.param.name; });

// ---- Damaged files -----------------------------------------------------------------------

struct damagedcase {
  std::string name;
  // A std::string, not a C string, because the "nul" case holds a NUL byte; it is built with an
  // explicit length of 14 to keep that byte and the line end after it.
  std::string text;
  int line;
  // The whole message, compared exactly; a change to the wording in the reader has to be made here
  // as well.
  std::string what;
};
void PrintTo(const damagedcase& c, std::ostream* out) {
  *out << c.name;
}

// The length limit counts bytes after escapes are resolved: "escapestoolong" has 63 sevens and two
// \x37, which makes 65. Overlong names and numbers are quoted shortened with "...", so the end of
// the message still fits. A complete UTF-8 character is reported as one character with all its
// bytes, but a sequence cut short, or a lone high byte, only as a stray byte.
const damagedcase damagedcases[] = {
    // Not a build at all, or a newer one.
    {"empty", "", 1, "not a build of this program"},
    {"otherfile", "[Desktop Entry]\nName=x\n", 1, "not a build of this program"},
    {"noformat", "Engine Compression Calculator build, format \n", 1,
     "not a build of this program"},
    {"formatzero", "Engine Compression Calculator build, format 0\n", 1,
     "not a build of this program"},
    {"signatureandmore", "Engine Compression Calculator build, format 1 \n", 1,
     "not a build of this program"},
    {"lowercasesignature", "engine compression calculator build, format 1\n", 1,
     "not a build of this program"},
    {"newerformat", "Engine Compression Calculator build, format 2\nbore = 3.875\n", 1,
     "a build of format 2, newer than this program reads (format 1)"},
    {"farnewerformat", "Engine Compression Calculator build, format 123456789012345678901\n", 1,
     "a build of format 123456789012345678901, newer than this program reads (format 1)"},
    // However long the number, the message keeps its end.
    {"hugeformat", "Engine Compression Calculator build, format " + std::string(300, '9') + "\n", 1,
     "a build of format 999999999999999999999999..., newer than this program reads (format 1)"},
    {"bomtwice",
     "\xef\xbb\xbf\xef\xbb\xbf"
     "Engine Compression Calculator build, format 1\n",
     1, "not a build of this program"},
    // Settings.
    {"unknownsetting", header + "bore = 3.875\nborr = 3.875\n", 3, "unknown setting \"borr\""},
    {"longunknownsetting", header + std::string(40, 'x') + " = 1\n", 2,
     "unknown setting \"xxxxxxxxxxxxxxxxxxxxxxxx...\""},
    {"casematters", header + "Bore = 3.875\n", 2, "unknown setting \"Bore\""},
    {"repeated", header + "bore = 3.875\n# again\nbore = 3.875\n", 4,
     "bore is set twice (first on line 2)"},
    {"repeatedtext", header + "gasket.bore = \"1\"\ngasket.bore = \"2\"\n", 3,
     "gasket.bore is set twice (first on line 2)"},
    {"noequals", header + "bore 3.875\n", 2, "expected \"=\" after bore"},
    {"noname", header + "= 3.875\n", 2, "expected a setting's name before \"=\""},
    {"valueafterspace", header + "bore = 3.875 4.000\n", 2,
     "unexpected \"4.000\" after the value of bore"},
    // Choices.
    {"unknownchoice", header + "bore = 3.9\n", 2, "unknown choice \"3.9\" for bore"},
    {"choiceofanothergroup", header + "stroke = 3.498\n", 2, "unknown choice \"3.498\" for stroke"},
    {"nochoice", header + "chamber =\n", 2, "no choice given for chamber"},
    {"quotedchoice", header + "dome = \"volume\"\n", 2, "unknown choice \"\"volume\"\" for dome"},
    // Texts.
    {"unquotedtext", header + "gasket.bore = 3.875\n", 2,
     "the text of gasket.bore must be in double quotes"},
    {"unclosedtext", header + "gasket.bore = \"3.875\n", 2,
     "the text of gasket.bore has no closing double quote"},
    {"textafterquote", header + "gasket.bore = \"3.875\"x\n", 2,
     "unexpected \"x\" after the value of gasket.bore"},
    {"toolong", header + "cam.rodlength = \"" + std::string(buildtextcapacity + 1, '7') + "\"\n", 2,
     "the text of cam.rodlength is longer than the 64 characters a field holds"},
    {"escapestoolong",
     header + "cam.rodlength = \"" + std::string(buildtextcapacity - 1, '7') + "\\x37\\x37\"\n", 2,
     "the text of cam.rodlength is longer than the 64 characters a field holds"},
    {"unknownescape", header + "bore.other = \"3\\n\"\n", 2,
     "unknown escape \"\\n\" in the text of bore.other"},
    {"shortescape", header + "bore.other = \"\\x4\"\n", 2,
     "\"\\x\" in the text of bore.other must be followed by two hexadecimal digits"},
    {"nothexescape", header + "bore.other = \"\\xZZ\"\n", 2,
     "\"\\x\" in the text of bore.other must be followed by two hexadecimal digits"},
    {"escapeatlineend", header + "bore.other = \"\\x", 2,
     "\"\\x\" in the text of bore.other must be followed by two hexadecimal digits"},
    {"escapednul", header + "bore.other = \"3\\x00\"\n", 2,
     "the text of bore.other holds \\x00, which no field can hold"},
    // Stray bytes.
    {"nul", header + std::string("bore = 3.875\0\n", 14), 2, "a stray byte 0x00"},
    {"controlinatext", header + "bore.other = \"3\x01\"\n", 2, "a stray byte 0x01"},
    {"controlinacomment", header + "# \x1b[1m\n", 2, "a stray byte 0x1B"},
    {"delete", header + "bore = 3.875\x7f\n", 2, "a stray byte 0x7F"},
    {"crthenbadline", header + "bore = 3.875\rstroke = 9\n", 3, "unknown choice \"9\" for stroke"},
    {"utf8inatext", header + "bore.other = \"30\xc2\xb0\"\n", 2,
     "a character outside ASCII, \"\xc2\xb0\" (in a text, write it as \\xC2\\xB0)"},
    {"utf8fourbytes", header + "bore.other = \"\xf0\x9f\x94\xa7\"\n", 2,
     "a character outside ASCII, \"\xf0\x9f\x94\xa7\" (in a text, write it as "
     "\\xF0\\x9F\\x94\\xA7)"},
    {"utf8cutshort", header + "bore.other = \"3\xe2\x82\"\n", 2,
     "a stray byte 0xE2 (in a text, write it as \\xE2)"},
    {"highbyteinaname", header + "b\xf6re = 3.875\n", 2,
     "a stray byte 0xF6 (in a text, write it as \\xF6)"},
    {"laterline", header + "bore = 3.875\n\n# fine\nstroke = 9\n", 5,
     "unknown choice \"9\" for stroke"},
};

class damagedbuild : public testing::TestWithParam<damagedcase> {};

TEST_P(damagedbuild, IsRefusedWithItsLineAndLeavesTheBuildAsItWas) {
  const build before = withtext("bore.other", "kept");
  build read = before;
  buildtexterror error;
  EXPECT_FALSE(readtext(GetParam().text, &read, &error));
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_EQ(std::string(error.what), GetParam().what);
  EXPECT_EQ(describe(read), describe(before));
}

INSTANTIATE_TEST_SUITE_P(files, damagedbuild, testing::ValuesIn(damagedcases),
                         [](const auto& info) { return info.param.name; });

// Text that does not fit is cut only where a UTF-8 character ends.
TEST(boundedtext, CutsOnlyWhereACharacterEnds) {
  // Room for five bytes and the terminator.
  char out[6];
  boundedtext text = startbounded(out, sizeof out);
  // a, b and the three bytes of the euro sign fill the five bytes exactly; the two bytes of the e
  // acute no longer fit and are left out together.
  append(text, "ab\xe2\x82\xac\xc3\xa9");  // a, b, the euro sign, e acute: 7 bytes
  EXPECT_STREQ(out, "ab\xe2\x82\xac");
  EXPECT_TRUE(text.cut);
  append(text, "c");
  EXPECT_STREQ(out, "ab\xe2\x82\xac") << "nothing goes in after a cut";
  build b = startbuild();
  // 63 times x and the three-byte euro sign make 66 bytes, one more than settext keeps. A cut by
  // bytes alone would leave two thirds of the sign behind, so the whole sign goes and 63
  // characters remain.
  std::string field(buildtextcapacity, 'x');
  field.replace(buildtextcapacity - 1, 1, "\xe2\x82\xac");  // a text of 66 bytes
  settext(&b, settingindex("bore.other"), field.c_str());
  EXPECT_EQ(std::string(b.text[settingindex("bore.other")]),
            std::string(buildtextcapacity - 1, 'x'));
}

TEST(buildtext, RefusesAFileLargerThan64KiBWhateverItHolds) {
  // Starts with a valid signature and adds nothing but comments, so size is the only thing that
  // can be wrong with it. The loop stops at the first length above buildfilelimit.
  std::string text = header;
  while (text.size() <= buildfilelimit)
    text += "# a long comment line, repeated to fill the file\n";
  build read = startbuild();
  buildtexterror error;
  EXPECT_FALSE(readtext(text, &read, &error));
  EXPECT_EQ(error.line, 0);
  EXPECT_EQ(std::string(error.what), "it is larger than 64 KiB");
  // Exactly buildfilelimit bytes, the largest size still read. The cut may fall inside a comment
  // line; what is left of it is still a comment, and the last byte is turned into a line end to
  // close it.
  std::string justfits = text.substr(0, buildfilelimit);
  justfits.back() = '\n';
  EXPECT_TRUE(readtext(justfits, &read, &error)) << error.line << ": " << error.what;
}

}  // namespace
