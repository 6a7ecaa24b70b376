// Reading a number out of a form field's text, the same on every platform and in every
// locale: a decimal number, the point as its separator, nothing else.
#pragma once

// Skips leading white space and reads the longest leading decimal number: an optional
// sign, digits with an optional point and at least one digit, then an exponent only when
// digits follow the e or E and its sign. The rest of the text is ignored. The number is
// rounded once, straight to single precision; beyond single range it is an infinity of
// its sign. Returns true and stores the value when the text starts with a number; returns
// false and leaves *value as it was when it does not ("", "  ", "+", ".", "inf"); "0x10"
// reads as 0, its leading decimal number.
bool readdecimal(const char* text, float* value);
