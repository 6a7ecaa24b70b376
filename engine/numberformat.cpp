// The program's own printf-style formatter: "%W.Pf", "%%" and plain text, with every
// number written from its exact binary value so the text is the same on every platform.
#include "engine/numberformat.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "engine/exactdecimal.h"

namespace {

// Widths and precisions beyond this are taken as this; no format of ours comes near it,
// and it keeps every length well inside an int.
constexpr int largestfieldsize = 100000;

// Writes into a buffer of fixed capacity, keeping count of the whole text.
struct textwriter {
  char* out;
  int capacity;
  int length;
};

void put(textwriter& w, char c) {
  if (w.length < w.capacity - 1) w.out[w.length] = c;
  if (w.length < INT_MAX) ++w.length;
}

// Room left before the terminator's place.
int room(const textwriter& w) {
  const int left = w.capacity - 1 - w.length;
  return left > 0 ? left : 0;
}

// The whole text's length grows by what was asked for, fitted or not, up to INT_MAX.
void addlength(textwriter& w, int added) {
  w.length = added < INT_MAX - w.length ? w.length + added : INT_MAX;
}

// Writes `length` characters at once: the results text is mostly runs of plain text and
// digits, and copying each as a block is what keeps a press of calculate quick.
void putrun(textwriter& w, const char* text, int length) {
  const int fitting = length < room(w) ? length : room(w);
  if (fitting > 0) std::memcpy(w.out + w.length, text, static_cast<std::size_t>(fitting));
  addlength(w, length);
}

void putrepeated(textwriter& w, char c, int length) {
  if (length <= 0) return;
  const int fitting = length < room(w) ? length : room(w);
  if (fitting > 0) std::memset(w.out + w.length, c, static_cast<std::size_t>(fitting));
  addlength(w, length);
}

void putpadded(textwriter& w, const char* text, int width) {
  const int length = static_cast<int>(std::strlen(text));
  putrepeated(w, ' ', width - length);
  putrun(w, text, length);
}

// One "%W.Pf" conversion. printf keeps the minus of a negative zero and of a negative
// value that rounds to zero, and so does this.
void putnumber(textwriter& w, double value, int width, int precision) {
  if (std::isnan(value)) return putpadded(w, "nan", width);
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return putpadded(w, negative ? "-inf" : "inf", width);

  exactdecimal decimal;
  makeexactdecimal(std::fabs(value), precision, decimal);
  const int length =
      (negative ? 1 : 0) + decimal.integerlength + (precision > 0 ? 1 + precision : 0);
  putrepeated(w, ' ', width - length);
  if (negative) put(w, '-');
  putrun(w, decimal.digits, decimal.integerlength);
  if (precision == 0) return;
  put(w, '.');
  putrun(w, decimal.digits + decimal.integerlength, decimal.fractionlength);
  putrepeated(w, '0', precision - decimal.fractionlength);
}

// Reads a run of digits as a field size, saturating; leaves `at` after the run.
int readfieldsize(const char*& at) {
  int size = 0;
  while (*at >= '0' && *at <= '9') {
    size = size * 10 + (*at - '0');
    if (size > largestfieldsize) size = largestfieldsize;
    ++at;
  }
  return size;
}

}  // namespace

int formattext(char* out, int capacity, const char* format, ...) {
  textwriter w{out, capacity < 0 ? 0 : capacity, 0};
  va_list arguments;
  va_start(arguments, format);
  const char* at = format;
  while (*at != '\0') {
    if (*at != '%') {
      const std::size_t plain = std::strcspn(at, "%");
      putrun(w, at, static_cast<int>(plain));
      at += plain;
      continue;
    }
    const char* directive = at++;
    if (*at == '%') {
      put(w, '%');
      ++at;
      continue;
    }
    const int width = readfieldsize(at);
    int precision = 6;  // printf's default when no precision is given
    if (*at == '.') precision = readfieldsize(++at);
    if (*at == 'f') {
      putnumber(w, va_arg(arguments, double), width, precision);
      ++at;
      continue;
    }
    // Not a conversion this formatter knows: its text is copied and takes no argument.
    while (directive < at) put(w, *directive++);
  }
  va_end(arguments);
  if (w.capacity > 0) w.out[w.length < w.capacity ? w.length : w.capacity - 1] = '\0';
  return w.length;
}
