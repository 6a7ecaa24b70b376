// Bounded text: appends that stop at the buffer's end.
#include "form/boundedtext.h"

boundedtext startbounded(char* out, std::size_t capacity) {
  boundedtext text{out, capacity};
  if (capacity > 0) out[0] = '\0';
  return text;
}

void append(boundedtext& text, const char* piece, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) appendchar(text, piece[i]);
}

void append(boundedtext& text, const char* piece) {
  for (; *piece != '\0'; ++piece) appendchar(text, *piece);
}

bool continuationbyte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void appendchar(boundedtext& text, char c) {
  if (text.cut) return;
  if (text.length + 1 >= text.capacity) {
    text.cut = true;
    // A UTF-8 character is never left in halves: the bytes of it that went in go again.
    if (!continuationbyte(c)) return;
    while (text.length > 0 && continuationbyte(text.out[text.length - 1])) --text.length;
    if (text.length > 0 && static_cast<unsigned char>(text.out[text.length - 1]) >= 0xC0)
      --text.length;
    text.out[text.length] = '\0';
    return;
  }
  text.out[text.length++] = c;
  text.out[text.length] = '\0';
}

void appendnumber(boundedtext& text, unsigned long long number) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (count > 0) appendchar(text, digits[--count]);
}
