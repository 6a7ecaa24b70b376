// Splits a line of the resource script into words, numbers, texts, commas and bars, the
// only tokens our script uses.
#include "user32/resourcescript/resourcetokens.h"

#include <cctype>

namespace {

// Every number in our script is a coordinate, a size, an id or a font field; none needs
// more than 16 bits, and the limit keeps the reader clear of overflow.
constexpr long largestnumber = 0xFFFF;

std::string lineerror(const std::string& place, const std::string& what) {
  return place + ": " + what;
}

bool iswordstart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool iswordchar(char c) {
  return iswordstart(c) || std::isdigit(static_cast<unsigned char>(c));
}
bool isdigitchar(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A text in double quotes; a double quote inside it is written twice. "\t" is a tab, as
// windres reads it: a menu item's caption puts its shortcut after one. Any other backslash
// is refused: windres would read it as an escape, and our captions need none.
bool readtext(const std::string& s, size_t* at, const std::string& place, resourcetoken* token,
              std::string* error) {
  std::string text;
  for (size_t i = *at + 1; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 't') {
      text += '\t';
      ++i;
      continue;
    }
    if (s[i] == '\\') {
      *error = lineerror(place, "a backslash in a text; write an inch sign as \"\"");
      return false;
    }
    if (s[i] != '"') {
      text += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == '"') {
      text += '"';
      ++i;
    } else {
      *token = {tokenkind::text, text};
      *at = i + 1;
      return true;
    }
  }
  *error = lineerror(place, "a text without its closing double quote");
  return false;
}

// Decimal or 0x hexadecimal, with an optional minus sign.
bool readnumber(const std::string& s, size_t* at, const std::string& place, resourcetoken* token,
                std::string* error) {
  size_t i = *at;
  bool negative = s[i] == '-';
  if (negative) ++i;
  int base = 10;
  if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  size_t first = i;
  long value = 0;
  for (; i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])); ++i) {
    int digit = isdigitchar(s[i]) ? s[i] - '0' : std::tolower(s[i]) - 'a' + 10;
    if (digit >= base) break;
    value = value * base + digit;
    if (value > largestnumber) {
      *error = lineerror(place, "the number " + s.substr(*at, i + 1 - *at) + "... is too large");
      return false;
    }
  }
  if (i == first || (i < s.size() && iswordchar(s[i]))) {
    *error = lineerror(place, "a malformed number");
    return false;
  }
  *token = {tokenkind::number, s.substr(*at, i - *at), negative ? -value : value};
  *at = i;
  return true;
}

}  // namespace

bool tokeniseline(const std::string& s, const std::string& place,
                  std::vector<resourcetoken>* tokens, std::string* error) {
  tokens->clear();
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    resourcetoken token{};
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') break;  // a comment to the line's end
    if (c == ',' || c == '|') {
      token = {c == ',' ? tokenkind::comma : tokenkind::bar, std::string(1, c)};
      ++i;
    } else if (c == '"') {
      if (!readtext(s, &i, place, &token, error)) return false;
    } else if (isdigitchar(c) || (c == '-' && i + 1 < s.size() && isdigitchar(s[i + 1]))) {
      if (!readnumber(s, &i, place, &token, error)) return false;
    } else if (iswordstart(c)) {
      size_t start = i;
      while (i < s.size() && iswordchar(s[i])) ++i;
      token = {tokenkind::word, s.substr(start, i - start)};
    } else {
      *error = lineerror(place, std::string("unexpected character '") + c + "'");
      return false;
    }
    tokens->push_back(std::move(token));
  }
  return true;
}
