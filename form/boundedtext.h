// Text put together in a buffer of fixed capacity, for the program's messages and files:
// what does not fit is cut, only where a UTF-8 character ends, and the buffer always ends
// in a terminator, so nothing can overrun it, and no allocation (or exception) is ever
// needed.
#pragma once
#include <cstddef>

struct boundedtext {
  char* out;
  std::size_t capacity;  // including the terminator; at least 1
  std::size_t length = 0;
  bool cut = false;  // something did not fit
};

// An empty text in out.
boundedtext startbounded(char* out, std::size_t capacity);
void append(boundedtext& text, const char* piece);
void append(boundedtext& text, const char* piece, std::size_t length);
void appendchar(boundedtext& text, char c);
void appendnumber(boundedtext& text, unsigned long long number);
