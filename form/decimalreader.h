// Reading a number out of a form field's text, the same on every platform and in every
// locale: a decimal number, the point as its separator, nothing else.
#pragma once

// What a field's text is to the program.
enum class fieldreading {
  blank,       // empty, or white space only
  number,      // a decimal number, perhaps with its unit after it ("85cc", "7.440 in")
  notanumber,  // anything else: "x", "inf", "-", ".", "3,875", "4.0x1", "0x10", "1.2.3"
};

// Reads a field's text as the form takes it: optional white space, a decimal number, then
// nothing or a rest that holds no digit ("3,875" is no 3: the rest is the 875 the operator
// meant). Stores the number in *value only when the text is one, rounded as readdecimal
// rounds; leaves *value as it was otherwise.
fieldreading readfieldvalue(const char* text, float* value);

// The leading number alone, whatever follows it; a field is read with readfieldvalue.
// Skips leading white space and reads the longest leading decimal number: an optional
// sign, digits with an optional point and at least one digit, then an exponent only when
// digits follow the e or E and its sign. The rest of the text is ignored. The number is
// rounded once, straight to single precision; beyond single range it is an infinity of
// its sign. Returns true and stores the value when the text starts with a number; returns
// false and leaves *value as it was when it does not ("", "  ", "+", ".", "inf"); "0x10"
// reads as 0, its leading decimal number.
bool readdecimal(const char* text, float* value);
