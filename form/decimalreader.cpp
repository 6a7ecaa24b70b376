// Reads the number in a form field's text. The scanning is ours, so no runtime's extras
// (infinity, not-a-number, hexadecimal, locale separators) slip in.
#include "form/decimalreader.h"

#include <cstdlib>

namespace {

// A float halfway point has at most 113 significant decimal digits, so keeping 120 and
// standing in for any dropped non-zero digits by one further '1' rounds exactly as the
// whole text would.
constexpr int keptdigits = 120;
// Any power of ten beyond this takes every kept significand out of single range.
constexpr long long exponentlimit = 99999;
// An exponent's digits stop counting here: far beyond any effect, far below overflow.
constexpr long long exponentsaturation = 100000000000000000LL;

// The C locale's white space, whatever locale the process runs in.
bool iswhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isdigit09(char c) {
  return c >= '0' && c <= '9';
}

// A number rewritten as significant digits times a power of ten: "123.45e2" is 12345e0.
struct canonicalnumber {
  bool negative = false;
  char digits[keptdigits] = {};  // the leading significant digits, no terminator
  int count = 0;
  bool dropped = false;  // a non-zero digit did not fit
  long long scale = 0;   // power of ten the digits are multiplied by
};

void adddigit(canonicalnumber* number, char digit, bool beforepoint) {
  if (number->count == 0 && digit == '0') {  // leading zeros carry no digits
    if (!beforepoint) --number->scale;
    return;
  }
  if (number->count < keptdigits) {
    number->digits[number->count++] = digit;
    if (!beforepoint) --number->scale;
  } else {
    if (digit != '0') number->dropped = true;
    if (beforepoint) ++number->scale;
  }
}

// Reads "e", an optional sign and digits; leaves *text alone when no digit follows.
// Saturates, so a thousand-digit exponent cannot overflow.
long long readexponent(const char** text) {
  const char* p = *text;
  if (*p != 'e' && *p != 'E') return 0;
  ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (!isdigit09(*p)) return 0;
  long long exponent = 0;
  for (; isdigit09(*p); ++p) {
    if (exponent < exponentsaturation) exponent = exponent * 10 + (*p - '0');
  }
  *text = p;
  return negative ? -exponent : exponent;
}

// Scans the longest leading decimal number; false when the text does not start with one.
// *end is where the number stops.
bool scandecimal(const char* text, canonicalnumber* number, const char** end) {
  const char* p = text;
  while (iswhite(*p)) ++p;
  if (*p == '+' || *p == '-') number->negative = (*p++ == '-');
  bool anydigit = false;
  for (; isdigit09(*p); ++p, anydigit = true) adddigit(number, *p, true);
  if (*p == '.') {
    ++p;
    for (; isdigit09(*p); ++p, anydigit = true) adddigit(number, *p, false);
  }
  if (!anydigit) return false;
  long long exponent = readexponent(&p);
  // Both parts are bounded by the text's length or the saturation above, so the sum fits.
  number->scale += exponent;
  *end = p;
  return true;
}

// What follows a number may name its unit ("85cc", "7.440 in", a degree sign) but holds no
// digit: "3,875" or "1.2.3" is a number the reader would only see the start of.
bool holdsdigit(const char* text) {
  for (; *text != '\0'; ++text)
    if (isdigit09(*text)) return true;
  return false;
}

bool isblank(const char* text) {
  while (iswhite(*text)) ++text;
  return *text == '\0';
}

// Writes the number as sign, digits and an integer exponent: no decimal point, so the
// locale's separator cannot matter to the conversion.
void writecanonical(const canonicalnumber& number, char* out) {
  char* p = out;
  if (number.negative) *p++ = '-';
  if (number.count == 0) {
    *p++ = '0';
    *p = '\0';
    return;
  }
  for (int i = 0; i < number.count; ++i) *p++ = number.digits[i];
  long long scale = number.scale;
  if (number.dropped) {  // one more digit, so one lower power of ten
    *p++ = '1';
    --scale;
  }
  if (scale > exponentlimit) scale = exponentlimit;
  if (scale < -exponentlimit) scale = -exponentlimit;
  *p++ = 'e';
  if (scale < 0) {
    *p++ = '-';
    scale = -scale;
  }
  char reversed[8];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + scale % 10);
    scale /= 10;
  } while (scale != 0);
  while (length > 0) *p++ = reversed[--length];
  *p = '\0';
}

// Reads the number scanned, once, straight to single precision.
float tosingle(const canonicalnumber& number) {
  // Sign, digits, the sticky digit, "e", the exponent's sign and digits, terminator.
  char canonical[keptdigits + 16];
  writecanonical(number, canonical);
  // strtof rounds once, straight to single precision; beyond its range it gives an
  // infinity of the number's sign, and below it zero.
  return std::strtof(canonical, nullptr);
}

}  // namespace

bool readdecimal(const char* text, float* value) {
  canonicalnumber number;
  const char* end = text;
  if (!scandecimal(text, &number, &end)) return false;
  *value = tosingle(number);
  return true;
}

fieldreading readfieldvalue(const char* text, float* value) {
  if (isblank(text)) return fieldreading::blank;
  canonicalnumber number;
  const char* end = text;
  if (!scandecimal(text, &number, &end) || holdsdigit(end)) return fieldreading::notanumber;
  *value = tosingle(number);
  return fieldreading::number;
}
