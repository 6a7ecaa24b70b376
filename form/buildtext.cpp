// The build file's text: written in the form's order, read in any order, all or nothing.
// A field's text goes in double quotes with \\, \" and \xHH escapes, so the file stays
// plain ASCII whatever the field holds, and blanks at either end survive a mail program.
// Fixed buffers throughout: the Windows program stays one small file with no allocation.
#include "form/buildtext.h"

#include <cstring>

#include "form/boundedtext.h"

namespace {

const char hexdigits[] = "0123456789ABCDEF";

// ---- Writing -------------------------------------------------------------------------

const char writtenheader[] =
    "# Each group's chosen button (none: no button chosen), then the text of each field\n"
    "# it owns, as typed, in double quotes.\n";

void appendescaped(boundedtext& out, const char* text) {
  appendchar(out, '"');
  for (; *text != '\0'; ++text) {
    unsigned char c = static_cast<unsigned char>(*text);
    if (c == '\\' || c == '"') {
      appendchar(out, '\\');
      appendchar(out, static_cast<char>(c));
    } else if (c < 0x20 || c >= 0x7F) {
      append(out, "\\x");
      appendchar(out, hexdigits[c >> 4]);
      appendchar(out, hexdigits[c & 0xF]);
    } else {
      appendchar(out, static_cast<char>(c));
    }
  }
  appendchar(out, '"');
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

// One line of the file, without its line end; reading moves along it. The first fault
// found is told in what.
struct line {
  const char* text;
  std::size_t length;
  std::size_t at;
  boundedtext what;

  bool atend() const { return at == length; }
  char peek() const { return atend() ? '\0' : text[at]; }
  void skipblanks() {
    while (!atend() && isblank(text[at])) ++at;
  }
};

// Starts the message: "the text of NAME" and the like follow.
bool fail(line& l, const char* message) {
  append(l.what, message);
  return false;
}

// Echoes a piece of the file in a message: printable, and short enough for a box.
void appendquoted(boundedtext& out, const char* text, std::size_t length) {
  constexpr std::size_t shown = 24;
  appendchar(out, '"');
  append(out, text, length < shown ? length : shown);
  if (length > shown) append(out, "...");
  appendchar(out, '"');
}

void appendhexbyte(boundedtext& out, unsigned char c) {
  append(out, "0x");
  appendchar(out, hexdigits[c >> 4]);
  appendchar(out, hexdigits[c & 0xF]);
}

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

// The length of the UTF-8 sequence of one character at text[at], 0 where there is none
// (a stray byte, a sequence cut short, an overlong form or a surrogate).
std::size_t utf8length(const char* text, std::size_t length, std::size_t at) {
  unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t count = lead >= 0xC2 && lead < 0xE0   ? 2
                      : lead >= 0xE0 && lead < 0xF0 ? 3
                      : lead >= 0xF0 && lead < 0xF5 ? 4
                                                    : 0;
  if (count == 0 || at + count > length) return 0;
  for (std::size_t i = 1; i < count; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  unsigned char second = static_cast<unsigned char>(text[at + 1]);
  bool shortest = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xF0 && second < 0x90);
  bool character = !(lead == 0xED && second >= 0xA0) && !(lead == 0xF4 && second >= 0x90);
  return shortest && character ? count : 0;
}

void appendescapes(boundedtext& out, const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    append(out, "\\x");
    appendchar(out, hexdigits[c >> 4]);
    appendchar(out, hexdigits[c & 0xF]);
  }
}

// Control characters may stand nowhere (a tab is a blank); bytes above 0x7F only in a
// comment, where a person may have written in their own language. A character outside
// ASCII elsewhere is named, with the escapes that write it in a text.
bool checkbytes(line& l) {
  std::size_t comment = commentstart(l);
  for (std::size_t i = 0; i < l.length; ++i) {
    unsigned char c = static_cast<unsigned char>(l.text[i]);
    bool control = (c < 0x20 && c != '\t') || c == 0x7F;
    if (!control && !(c >= 0x80 && i < comment)) continue;
    std::size_t character = control ? 0 : utf8length(l.text, l.length, i);
    if (character > 0) {
      append(l.what, "a character outside ASCII, \"");
      append(l.what, l.text + i, character);
      append(l.what, "\" (in a text, write it as ");
    } else {
      append(l.what, "a stray byte ");
      appendhexbyte(l.what, c);
      if (control) return false;
      append(l.what, " (in a text, write it as ");
      character = 1;
    }
    appendescapes(l.what, l.text + i, character);
    appendchar(l.what, ')');
    return false;
  }
  return true;
}

bool matches(const char* name, const char* text, std::size_t length) {
  return std::strlen(name) == length && std::memcmp(name, text, length) == 0;
}

bool readsignature(line& l) {
  const std::size_t signaturelength = std::strlen(buildsignature);
  std::size_t digits = 0;
  while (signaturelength + digits < l.length && l.text[signaturelength + digits] >= '0' &&
         l.text[signaturelength + digits] <= '9')
    ++digits;
  bool named = l.length > signaturelength &&
               std::memcmp(l.text, buildsignature, signaturelength) == 0 && digits > 0 &&
               signaturelength + digits == l.length && l.text[signaturelength] != '0';
  if (!named) return fail(l, "not a build of this program");
  const char* number = l.text + signaturelength;
  char ours[24];
  boundedtext format = startbounded(ours, sizeof ours);
  appendnumber(format, buildformat);
  if (matches(ours, number, digits)) return true;
  // A number too long for a box shows its beginning.
  constexpr std::size_t showndigits = 24;
  append(l.what, "a build of format ");
  append(l.what, number, digits < showndigits ? digits : showndigits);
  if (digits > showndigits) append(l.what, "...");
  append(l.what, ", newer than this program reads (format ");
  appendnumber(l.what, buildformat);
  appendchar(l.what, ')');
  return false;
}

int findsetting(const char* name, std::size_t length) {
  for (int i = 0; i < buildsettingcount; ++i)
    if (matches(buildsettings[i].name, name, length)) return i;
  return -1;
}

bool readchoice(line& l, const buildsetting& setting, int* chosen) {
  std::size_t start = l.at;
  while (!l.atend() && !isblank(l.peek()) && l.peek() != '#') ++l.at;
  const char* word = l.text + start;
  std::size_t length = l.at - start;
  if (length == 0) {
    append(l.what, "no choice given for ");
    append(l.what, setting.name);
    return false;
  }
  if (matches(nochoice, word, length)) {
    *chosen = 0;
    return true;
  }
  for (int i = 0; i < setting.choicecount; ++i) {
    if (matches(setting.choices[i].name, word, length)) {
      *chosen = setting.choices[i].button;
      return true;
    }
  }
  append(l.what, "unknown choice ");
  appendquoted(l.what, word, length);
  append(l.what, " for ");
  append(l.what, setting.name);
  return false;
}

int hexvalue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool failtext(line& l, const buildsetting& setting, const char* what) {
  append(l.what, "the text of ");
  append(l.what, setting.name);
  append(l.what, what);
  return false;
}

// \\ and \" stand for themselves, \xHH for the byte HH. Appends the byte to text.
bool readescape(line& l, const buildsetting& setting, boundedtext& text) {
  ++l.at;  // the backslash
  char c = l.peek();
  if (c == '\\' || c == '"') {
    appendchar(text, c);
    ++l.at;
    return true;
  }
  if (c == 'x' && l.at + 2 < l.length && hexvalue(l.text[l.at + 1]) >= 0 &&
      hexvalue(l.text[l.at + 2]) >= 0) {
    int value = hexvalue(l.text[l.at + 1]) * 16 + hexvalue(l.text[l.at + 2]);
    if (value == 0) return failtext(l, setting, " holds \\x00, which no field can hold");
    appendchar(text, static_cast<char>(value));
    l.at += 3;
    return true;
  }
  append(l.what, c == 'x' ? "\"\\x\" in the text of " : "unknown escape ");
  if (c != 'x') {
    appendquoted(l.what, l.text + l.at - 1, l.atend() ? 1 : 2);
    append(l.what, " in the text of ");
  }
  append(l.what, setting.name);
  if (c == 'x') append(l.what, " must be followed by two hexadecimal digits");
  return false;
}

bool readtext(line& l, const buildsetting& setting, char (&out)[buildtextroom]) {
  if (l.peek() != '"') return failtext(l, setting, " must be in double quotes");
  ++l.at;
  char room[buildtextroom];
  boundedtext text = startbounded(room, sizeof room);
  for (;;) {
    if (l.atend()) return failtext(l, setting, " has no closing double quote");
    char c = l.peek();
    if (c == '"') break;
    if (c == '\\') {
      if (!readescape(l, setting, text)) return false;
    } else {
      appendchar(text, c);
      ++l.at;
    }
  }
  ++l.at;  // the closing quote
  if (text.length > static_cast<std::size_t>(buildtextcapacity) || text.cut) {
    append(l.what, "the text of ");
    append(l.what, setting.name);
    append(l.what, " is longer than the ");
    appendnumber(l.what, buildtextcapacity);
    append(l.what, " characters a field holds");
    return false;
  }
  std::memcpy(out, room, text.length + 1);
  return true;
}

// "name = value", blanks around, perhaps a comment after. setat holds the line that set
// each setting, 0 for none yet.
bool readsetting(line& l, int number, build* b, int* setat) {
  std::size_t start = l.at;
  while (!l.atend() && !isblank(l.peek()) && l.peek() != '=' && l.peek() != '#') ++l.at;
  if (l.at == start) return fail(l, "expected a setting's name before \"=\"");
  int index = findsetting(l.text + start, l.at - start);
  if (index < 0) {
    append(l.what, "unknown setting ");
    appendquoted(l.what, l.text + start, l.at - start);
    return false;
  }
  const buildsetting& setting = buildsettings[index];
  l.skipblanks();
  if (l.peek() != '=') {
    append(l.what, "expected \"=\" after ");
    append(l.what, setting.name);
    return false;
  }
  ++l.at;
  l.skipblanks();
  if (setat[index] != 0) {
    append(l.what, setting.name);
    append(l.what, " is set twice (first on line ");
    appendnumber(l.what, static_cast<unsigned>(setat[index]));
    appendchar(l.what, ')');
    return false;
  }
  bool read = setting.kind == settingkind::choice ? readchoice(l, setting, &b->chosen[index])
                                                  : readtext(l, setting, b->text[index]);
  if (!read) return false;
  l.skipblanks();
  if (!l.atend() && l.peek() != '#') {
    append(l.what, "unexpected ");
    appendquoted(l.what, l.text + l.at, l.length - l.at);
    append(l.what, " after the value of ");
    append(l.what, setting.name);
    return false;
  }
  setat[index] = number;
  return true;
}

}  // namespace

bool writebuildtext(const build& b, char* out, std::size_t* length,
                    char (&problem)[buildmessagesize]) {
  for (int i = 0; i < buildsettingcount; ++i) {
    if (buildsettings[i].kind != settingkind::text ||
        std::strlen(b.text[i]) <= static_cast<std::size_t>(buildtextcapacity))
      continue;
    boundedtext message = startbounded(problem, sizeof problem);
    append(message, "the text of ");
    append(message, buildsettings[i].name);
    append(message, " is longer than the ");
    appendnumber(message, buildtextcapacity);
    append(message, " characters a build holds");
    return false;
  }
  boundedtext text = startbounded(out, buildtextlimit);
  append(text, buildsignature);
  appendnumber(text, buildformat);
  appendchar(text, '\n');
  append(text, writtenheader);
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    append(text, setting.name);
    append(text, " = ");
    if (setting.kind == settingkind::choice)
      append(text, choicename(setting, b.chosen[i]));
    else
      appendescaped(text, b.text[i]);
    appendchar(text, '\n');
  }
  *length = text.length;
  return true;
}

bool readbuildtext(const char* data, std::size_t size, build* b, buildtexterror* error) {
  if (size > buildfilelimit) {
    error->line = 0;
    boundedtext what = startbounded(error->what, sizeof error->what);
    append(what, "it is larger than ");
    appendnumber(what, buildfilelimit / 1024);
    append(what, " KiB");
    return false;
  }
  // An editor may mark its UTF-8 with a byte-order mark; the text itself is ASCII.
  if (size >= 3 && std::memcmp(data, "\xef\xbb\xbf", 3) == 0) {
    data += 3;
    size -= 3;
  }
  build read = startbuild();
  int setat[buildsettingcount] = {};
  std::size_t at = 0;
  int number = 0;
  do {
    ++number;
    // A line ends in LF, CRLF or CR alone, as each kind of editor writes.
    std::size_t end = at;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    line l{data + at, end - at, 0, startbounded(error->what, sizeof error->what)};
    at = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
    bool good = number == 1 ? readsignature(l) : checkbytes(l);
    if (good && number > 1) {
      l.skipblanks();
      if (!l.atend() && l.peek() != '#') good = readsetting(l, number, &read, setat);
    }
    if (!good) {
      error->line = number;
      return false;
    }
  } while (at < size);
  *b = read;
  return true;
}
