// printf-style formatting of the program's figures, the same text on every platform.
// A value exactly halfway between two outputs rounds away from zero (3.5625 with "%1.3f"
// is "3.563"); glibc rounds such ties to even and the Windows runtimes differ again, so
// the program formats its numbers here and never hands them to printf.
#pragma once

// Writes format into out, at most capacity - 1 characters and a terminator (when capacity
// is at least 1). Understands "%W.Pf" (W, P optional; each argument a double, a float is
// widened by the call), "%%", and plain characters. Every finite value prints exactly:
// all its integer digits, then P decimals rounded from its exact binary value. Infinity
// prints "inf" or "-inf", not-a-number "nan", right-aligned in the width like numbers.
// Returns the length of the whole text, which may exceed what fitted, like snprintf.
int formattext(char* out, int capacity, const char* format, ...);
