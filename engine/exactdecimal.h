// The exact fixed-point decimal digits of a binary double, rounded to a number of
// decimals with halfway cases going away from zero. The formatter builds on it.
#pragma once

// 2^1024 has 309 decimal digits; the smallest subnormal, 2^-1074, has 1074 decimals, and
// no double needs more: every decimal beyond the 1074th is zero.
constexpr int exactintegerdigits = 309;
constexpr int exactfractiondigits = 1074;

struct exactdecimal {
  // Integer digits (at least one, no leading zeros), then the fraction digits; no point,
  // no terminator. One extra place for a carry that adds a digit ("9.99" to "10.0").
  char digits[1 + exactintegerdigits + exactfractiondigits];
  int integerlength;
  int fractionlength;  // decimals stored; any further decimals asked for are zeros
};

// magnitude: finite and not negative (the caller writes the sign). decimals: 0 or more.
// Takes the quick path when it applies, else the big-integer one; the digits are the same.
void makeexactdecimal(double magnitude, int decimals, exactdecimal& result);

// The two ways of getting there, each on its own so they can be checked against each other.
// The quick one works in 64-bit integers: it takes magnitudes below 2^63 (the integer part
// fits a signed 64-bit word) with at most 9 decimals (ten to that power fits 32 bits), and
// returns false, writing nothing, for anything else. The big-integer one takes everything.
constexpr int shortdecimalslimit = 9;
bool makeshortexactdecimal(double magnitude, int decimals, exactdecimal& result);
void makebigexactdecimal(double magnitude, int decimals, exactdecimal& result);
