// What formsession reads and prints of the keyboard and the clipboard: the key names of
// the scripts, and the clipboard's text written out.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "formsession/keys.h"
#include "formsession/escape.h"

namespace {

// One row of the parser's table: known is the result parsekey must return, and modifiers and key
// are compared only when it is true.
struct keyname {
  const char* name;
  bool known;
  int modifiers;
  WPARAM key;
};
// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const keyname& k) {
  return out << k.name;
}

const keyname keycases[] = {
    // Every key the scripts may press.
    {"tab", true, 0, VK_TAB},
    {"shift+tab", true, withshift, VK_TAB},
    {"up", true, 0, VK_UP},
    {"down", true, 0, VK_DOWN},
    {"left", true, 0, VK_LEFT},
    {"right", true, 0, VK_RIGHT},
    {"space", true, 0, VK_SPACE},
    {"enter", true, 0, VK_RETURN},
    {"escape", true, 0, VK_ESCAPE},
    {"f10", true, 0, VK_F10},
    {"alt", true, 0, VK_MENU},
    {"alt+f", true, withalt, 'F'},
    {"alt+z", true, withalt, 'Z'},
    {"ctrl+s", true, withcontrol, 'S'},
    {"ctrl+v", true, withcontrol, 'V'},
    {"ctrl+7", true, withcontrol, '7'},
    // Names it does not know: upper case, digits, other keys, other modifiers.
    {"Tab", false, 0, 0},
    {"alt+F", false, 0, 0},
    {"alt+1", false, 0, 0},
    {"alt+", false, 0, 0},
    {"alt+ff", false, 0, 0},
    {"ctrl+Z", false, 0, 0},
    {"ctrl+", false, 0, 0},
    {"ctrl+.", false, 0, 0},
    {"f1", false, 0, 0},
    {"", false, 0, 0},
};

class keynames : public testing::TestWithParam<keyname> {};

TEST_P(keynames, NameTheKeyAndItsModifiers) {
  const keyname& k = GetParam();
  // No known name in the table expects modifiers -1 or key 0, so a parsekey that returned true
  // without filling in both would fail below.
  keypress pressed{-1, 0};
  EXPECT_EQ(parsekey(k.name, &pressed), k.known);
  // For a refused name only the return value is checked; what is left in pressed is not.
  if (!k.known) return;
  EXPECT_EQ(pressed.modifiers, k.modifiers);
  EXPECT_EQ(pressed.key, k.key);
}

INSTANTIATE_TEST_SUITE_P(scripts, keynames, testing::ValuesIn(keycases),
                         [](const testing::TestParamInfo<keyname>& info) {
                           // "shift+tab" as shift_tab; the empty name as empty.
                           std::string name;
                           // A GoogleTest case name may hold only letters, digits and underscores
                           // and must be unique, so a new row needs a name that still differs once
                           // its signs are replaced.
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           if (!info.param.known) name = "unknown_" + name;
                           // The empty name is unknown, so it has become "unknown_" by now and
                           // ends as "unknown_empty".
                           return name.empty() || name == "unknown_" ? name + "empty" : name;
                         });

// Both the text and the expected print are std::string, because a case may hold a NUL that would
// end a plain C string.
struct shown {
  const char* name;
  std::string text;
  std::string printed;
};
std::ostream& operator<<(std::ostream& out, const shown& s) {
  return out << s.name;
}

// Quote, backslash, line feed and tab get a short escape, other bytes below 0x20 become \x and two
// upper case hex digits, and 0x7F and 0xB0 pass unchanged. Rows with control bytes give their
// length, since the constructor from a bare literal stops at the first NUL.
const shown showncases[] = {
    {"plain", "4.125", "4.125"},
    {"empty", "", ""},
    {"quote", "a\"b", "a\\\"b"},
    {"backslash", "a\\b", "a\\\\b"},
    {"linebreak", "4\n5", "4\\n5"},
    {"tab", "4\t5", "4\\t5"},
    {"return", "4\r\n", "4\\x0D\\n"},
    {"control", std::string("\x01\x1f", 2), "\\x01\\x1F"},
    {"nul", std::string("a\0b", 3), "a\\x00b"},
    {"eightbit", "\xb0\x7f", "\xb0\x7f"},
};

class clipboardtext : public testing::TestWithParam<shown> {};

TEST_P(clipboardtext, IsWrittenOutSoEveryByteCanBeRead) {
  EXPECT_EQ(escapedtext(GetParam().text), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(texts, clipboardtext, testing::ValuesIn(showncases),
                         [](const testing::TestParamInfo<shown>& info) {
                           // These names are plain letters already and need no replacing; a new
                           // row must keep to that.
                           return std::string(info.param.name);
                         });

}  // namespace
