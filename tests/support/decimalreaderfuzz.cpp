// The decimal reader against a scan of its grammar written out afresh here: it must find
// a number exactly when the text starts with one, and then give the value strtof gives
// for that number's own characters (the C locale, correctly rounded to single precision).
// A field's whole text is then blank, that number when no digit follows it, or no number.
#include <cstdlib>
#include <cstring>
#include <string>

#include "form/decimalreader.h"
#include "tests/support/fuzztargets.h"

namespace {

bool isdigit09(char c) {
  return c >= '0' && c <= '9';
}

bool iswhite(char c) {
  return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr;
}

// The characters of the leading decimal number, without the white space before it;
// empty when the text does not start with one.
std::string leadingnumber(const char* text) {
  const char* p = text;
  while (iswhite(*p)) ++p;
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

// What a field's text is: blank when only white space, a number when no digit follows the
// leading number, not a number otherwise; the value as the leading number's.
std::string judgefieldreading(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && iswhite(text[start])) ++start;
  std::string number = leadingnumber(text.c_str());
  std::string rest = text.substr(number.empty() ? start : start + number.size());
  fieldreading expected = fieldreading::number;
  if (start == text.size())
    expected = fieldreading::blank;
  else if (number.empty() || rest.find_first_of("0123456789") != std::string::npos)
    expected = fieldreading::notanumber;
  const float untouched = -12345.678f;
  float value = untouched;
  fieldreading reading = readfieldvalue(text.c_str(), &value);
  if (reading != expected) return "took \"" + text + "\" for another kind of field text";
  float expectedvalue =
      expected == fieldreading::number ? std::strtof(number.c_str(), nullptr) : untouched;
  if (!samebits(value, expectedvalue))
    return "field text \"" + text + "\" read as another value";
  return "";
}

}  // namespace

std::string fuzzdecimalreader(const std::uint8_t* data, std::size_t size) {
  // A field's text is a C string: it ends at the first zero byte.
  std::string text(reinterpret_cast<const char*>(data), size);
  text.resize(std::strlen(text.c_str()));

  std::string fault = judgefieldreading(text);
  if (!fault.empty()) return fault;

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

