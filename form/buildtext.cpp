// The build file's text: written in the form's order, read in any order, all or nothing.
// A field's text goes in double quotes with \\, \" and \xHH escapes, so the file stays
// plain ASCII whatever the field holds, and blanks at either end survive a mail program.
#include "form/buildtext.h"

#include <cstdio>
#include <cstring>

namespace {

// ---- Writing -------------------------------------------------------------------------

const char writtenheader[] =
    "# Each group's chosen button (none: no button chosen), then the text of each field\n"
    "# it owns, as typed, in double quotes.\n";

void appendescaped(std::string* out, const std::string& text) {
  *out += '"';
  for (unsigned char c : text) {
    if (c == '\\' || c == '"') {
      *out += '\\';
      *out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      *out += escape;
    } else {
      *out += static_cast<char>(c);
    }
  }
  *out += '"';
}

const char* choicename(const buildsetting& setting, int button) {
  for (int i = 0; i < setting.choicecount; ++i)
    if (setting.choices[i].button == button) return setting.choices[i].name;
  return nochoice;
}

// ---- Reading -------------------------------------------------------------------------

bool isblank(char c) {
  return c == ' ' || c == '\t';
}

// Echoes a piece of the file in a message: printable, and short enough for a box.
std::string quoted(const char* text, std::size_t length) {
  constexpr std::size_t shown = 24;
  std::string out = "\"";
  out.append(text, length < shown ? length : shown);
  if (length > shown) out += "...";
  return out + "\"";
}

std::string hexbyte(unsigned char c) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", c);
  return text;
}

// One line of the file, without its line end; reading moves along it.
struct line {
  const char* text;
  std::size_t length;
  std::size_t at = 0;

  bool atend() const { return at == length; }
  char peek() const { return atend() ? '\0' : text[at]; }
  void skipblanks() {
    while (!atend() && isblank(text[at])) ++at;
  }
};

// Where a comment starts (or the line's length): a # outside a quoted text.
std::size_t commentstart(const line& l) {
  bool inquotes = false;
  for (std::size_t i = 0; i < l.length; ++i) {
    char c = l.text[i];
    if (inquotes && c == '\\') {
      ++i;
    } else if (c == '"') {
      inquotes = !inquotes;
    } else if (c == '#' && !inquotes) {
      return i;
    }
  }
  return l.length;
}

// Control characters may stand nowhere (a tab is a blank); bytes above 0x7F only in a
// comment, where a person may have written in their own language.
bool checkbytes(const line& l, std::string* what) {
  std::size_t comment = commentstart(l);
  for (std::size_t i = 0; i < l.length; ++i) {
    unsigned char c = static_cast<unsigned char>(l.text[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      *what = "a stray byte " + hexbyte(c);
      return false;
    }
    if (c >= 0x80 && i < comment) {
      *what = "a stray byte " + hexbyte(c) + " (in a text, write it as \\x" + hexbyte(c).substr(2) +
              ")";
      return false;
    }
  }
  return true;
}

bool readsignature(const line& l, std::string* what) {
  const std::size_t signaturelength = std::strlen(buildsignature);
  std::size_t digits = 0;
  while (signaturelength + digits < l.length && l.text[signaturelength + digits] >= '0' &&
         l.text[signaturelength + digits] <= '9')
    ++digits;
  bool named = l.length > signaturelength &&
               std::memcmp(l.text, buildsignature, signaturelength) == 0 && digits > 0 &&
               signaturelength + digits == l.length && l.text[signaturelength] != '0';
  if (!named) {
    *what = "not a build of this program";
    return false;
  }
  std::string number(l.text + signaturelength, digits);
  if (number != std::to_string(buildformat)) {
    *what = "a build of format " + number + ", newer than this program reads (format " +
            std::to_string(buildformat) + ")";
    return false;
  }
  return true;
}

int findsetting(const char* name, std::size_t length) {
  for (int i = 0; i < buildsettingcount; ++i)
    if (std::strlen(buildsettings[i].name) == length &&
        std::memcmp(buildsettings[i].name, name, length) == 0)
      return i;
  return -1;
}

bool readchoice(line& l, const buildsetting& setting, int* chosen, std::string* what) {
  std::size_t start = l.at;
  while (!l.atend() && !isblank(l.peek()) && l.peek() != '#') ++l.at;
  const char* word = l.text + start;
  std::size_t length = l.at - start;
  if (length == 0) {
    *what = std::string("no choice given for ") + setting.name;
    return false;
  }
  if (length == std::strlen(nochoice) && std::memcmp(word, nochoice, length) == 0) {
    *chosen = 0;
    return true;
  }
  for (int i = 0; i < setting.choicecount; ++i) {
    const buildchoice& choice = setting.choices[i];
    if (std::strlen(choice.name) == length && std::memcmp(choice.name, word, length) == 0) {
      *chosen = choice.button;
      return true;
    }
  }
  *what = "unknown choice " + quoted(word, length) + " for " + setting.name;
  return false;
}

int hexvalue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// \\ and \" stand for themselves, \xHH for the byte HH.
bool readescape(line& l, const buildsetting& setting, std::string* text, std::string* what) {
  ++l.at;  // the backslash
  char c = l.peek();
  if (c == '\\' || c == '"') {
    *text += c;
    ++l.at;
    return true;
  }
  if (c == 'x' && l.at + 2 < l.length && hexvalue(l.text[l.at + 1]) >= 0 &&
      hexvalue(l.text[l.at + 2]) >= 0) {
    int value = hexvalue(l.text[l.at + 1]) * 16 + hexvalue(l.text[l.at + 2]);
    if (value == 0) {
      *what = std::string("the text of ") + setting.name + " holds \\x00, which no field can hold";
      return false;
    }
    *text += static_cast<char>(value);
    l.at += 3;
    return true;
  }
  *what = "unknown escape " + quoted(l.text + l.at - 1, l.atend() ? 1 : 2) + " in the text of " +
          setting.name;
  return false;
}

bool readtext(line& l, const buildsetting& setting, std::string* text, std::string* what) {
  if (l.peek() != '"') {
    *what = std::string("the text of ") + setting.name + " must be in double quotes";
    return false;
  }
  ++l.at;
  std::string read;
  for (;;) {
    if (l.atend()) {
      *what = std::string("the text of ") + setting.name + " has no closing double quote";
      return false;
    }
    char c = l.peek();
    if (c == '"') break;
    if (c == '\\') {
      if (!readescape(l, setting, &read, what)) return false;
    } else {
      read += c;
      ++l.at;
    }
  }
  ++l.at;  // the closing quote
  if (read.size() > static_cast<std::size_t>(buildtextcapacity)) {
    *what = std::string("the text of ") + setting.name + " is longer than the " +
            std::to_string(buildtextcapacity) + " characters a field holds";
    return false;
  }
  *text = read;
  return true;
}

// "name = value", blanks around, perhaps a comment after.
bool readsetting(line& l, int number, build* b, int* setat, std::string* what) {
  std::size_t start = l.at;
  while (!l.atend() && !isblank(l.peek()) && l.peek() != '=' && l.peek() != '#') ++l.at;
  if (l.at == start) {
    *what = "expected a setting's name before \"=\"";
    return false;
  }
  int index = findsetting(l.text + start, l.at - start);
  if (index < 0) {
    *what = "unknown setting " + quoted(l.text + start, l.at - start);
    return false;
  }
  const buildsetting& setting = buildsettings[index];
  l.skipblanks();
  if (l.peek() != '=') {
    *what = std::string("expected \"=\" after ") + setting.name;
    return false;
  }
  ++l.at;
  l.skipblanks();
  if (setat[index] != 0) {
    *what = std::string(setting.name) + " is set twice (first on line " +
            std::to_string(setat[index]) + ")";
    return false;
  }
  bool read = setting.kind == settingkind::choice ? readchoice(l, setting, &b->chosen[index], what)
                                                  : readtext(l, setting, &b->text[index], what);
  if (!read) return false;
  l.skipblanks();
  if (!l.atend() && l.peek() != '#') {
    *what = "unexpected " + quoted(l.text + l.at, l.length - l.at) + " after the value of " +
            setting.name;
    return false;
  }
  setat[index] = number;
  return true;
}

}  // namespace

bool writebuildtext(const build& b, std::string* text, std::string* problem) {
  std::string out = buildsignature + std::to_string(buildformat) + "\n" + writtenheader;
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    out += setting.name;
    out += " = ";
    if (setting.kind == settingkind::choice) {
      out += choicename(setting, b.chosen[i]);
    } else {
      if (b.text[i].size() > static_cast<std::size_t>(buildtextcapacity)) {
        *problem = std::string("the text of ") + setting.name + " is longer than the " +
                   std::to_string(buildtextcapacity) + " characters a build holds";
        return false;
      }
      appendescaped(&out, b.text[i]);
    }
    out += '\n';
  }
  *text = out;
  return true;
}

bool readbuildtext(const char* data, std::size_t size, build* b, buildtexterror* error) {
  if (size > buildfilelimit) {
    *error = {0, "it is larger than " + std::to_string(buildfilelimit / 1024) + " KiB"};
    return false;
  }
  // An editor may mark its UTF-8 with a byte-order mark; the text itself is ASCII.
  const char bom[] = "\xef\xbb\xbf";
  if (size >= 3 && std::memcmp(data, bom, 3) == 0) {
    data += 3;
    size -= 3;
  }
  build read = startbuild();
  int setat[buildsettingcount] = {};  // the line that set each setting, 0 for none yet
  std::size_t at = 0;
  int number = 0;
  do {
    ++number;
    std::size_t end = at;
    while (end < size && data[end] != '\n') ++end;
    line l{data + at, end - at};
    if (l.length > 0 && l.text[l.length - 1] == '\r') --l.length;  // CRLF reads as LF
    at = end + 1;
    std::string what;
    bool good = number == 1 ? readsignature(l, &what) : checkbytes(l, &what);
    if (good && number > 1) {
      l.skipblanks();
      if (!l.atend() && l.peek() != '#') good = readsetting(l, number, &read, setat, &what);
    }
    if (!good) {
      *error = {number, what};
      return false;
    }
  } while (at < size);
  *b = read;
  return true;
}
