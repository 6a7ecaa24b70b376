// The decimal reader against a scan of its grammar written out afresh here: it must find
// a number exactly when the text starts with one, and then give the value strtof gives
// for that number's own characters (the C locale, correctly rounded to single precision).
#include <cstdlib>
#include <cstring>
#include <string>

#include "form/decimalreader.h"
#include "tests/support/fuzztargets.h"

namespace {

bool isdigit09(char c) {
  return c >= '0' && c <= '9';
}

// The characters of the leading decimal number, without the white space before it;
// empty when the text does not start with one.
std::string leadingnumber(const char* text) {
  const char* p = text;
  while (*p != '\0' && std::strchr(" \t\n\v\f\r", *p) != nullptr) ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  while (isdigit09(*p)) ++p;
  bool before = p != digits;
  bool after = false;
  if (*p == '.') {
    const char* fraction = ++p;
    while (isdigit09(*p)) ++p;
    after = p != fraction;
  }
  if (!before && !after) return "";
  const char* end = p;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (isdigit09(*p)) {
      while (isdigit09(*p)) ++p;
      end = p;
    }
  }
  return std::string(start, end);
}

bool samebits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

std::string fuzzdecimalreader(const std::uint8_t* data, std::size_t size) {
  // A field's text is a C string: it ends at the first zero byte.
  std::string text(reinterpret_cast<const char*>(data), size);
  text.resize(std::strlen(text.c_str()));

  const float untouched = -12345.678f;
  float value = untouched;
  bool read = readdecimal(text.c_str(), &value);
  std::string number = leadingnumber(text.c_str());
  if (number.empty()) {
    if (read) return "read a number from text that starts with none";
    if (!samebits(value, untouched)) return "changed the value without reading a number";
    return "";
  }
  if (!read) return "found no number in text that starts with \"" + number + "\"";
  float expected = std::strtof(number.c_str(), nullptr);
  if (!samebits(value, expected))
    return "read \"" + number + "\" as " + std::to_string(value) + ", not " +
           std::to_string(expected);
  return "";
}
