// Exact decimal digits of a double. The program's figures take a quick path in 64-bit
// integers; anything else has its integer part divided out of a big integer and its
// fraction multiplied out of a big binary fraction, ten at a time.
#include "engine/exactdecimal.h"

#include <cstdint>
#include <cstring>

namespace {

// A finite, non-negative double as mantissa * 2^exponent.
struct binaryvalue {
  std::uint64_t mantissa;  // below 2^53
  int exponent;            // -1074 to 971
};

binaryvalue decompose(double magnitude) {
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int exponentfield = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponentfield == 0) return {mantissa, -1074};  // subnormal: no hidden bit
  return {mantissa | std::uint64_t{1} << 52, exponentfield - 1075};
}

// ---- The quick path ----
// Plain 64-bit words and 32 by 32 bit products only, so a 32-bit build does the same sums
// without a 128-bit type.

constexpr std::uint32_t powersoften[shortdecimalslimit + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// An unsigned number of up to 128 bits.
struct twowords {
  std::uint64_t high;
  std::uint64_t low;
};

twowords multiply(std::uint64_t a, std::uint32_t b) {
  const std::uint64_t lowproduct = (a & 0xffffffffu) * b;
  const std::uint64_t highproduct = (a >> 32) * b;  // to be taken times 2^32
  twowords product;
  product.low = lowproduct + (highproduct << 32);
  product.high = (highproduct >> 32) + (product.low < lowproduct ? 1 : 0);
  return product;
}

// n / 2^shift, for a shift from 1 to 127 and a quotient that fits 64 bits.
std::uint64_t shiftdown(const twowords& n, int shift) {
  if (shift < 64) return (n.low >> shift) | (n.high << (64 - shift));
  return n.high >> (shift - 64);
}

bool bitisset(const twowords& n, int bit) {
  const std::uint64_t word = bit < 64 ? n.low >> bit : n.high >> (bit - 64);
  return (word & 1) != 0;
}

// Writes the decimal digits of value, most significant first, at least one; returns how
// many. Nine digits at a time in 32 bits, which a 32-bit build divides without a call.
int writeshortinteger(std::uint64_t value, char* out) {
  char reversed[20];
  int count = 0;
  while (value > 0xffffffffu) {
    std::uint32_t chunk = static_cast<std::uint32_t>(value % 1000000000u);
    value /= 1000000000u;
    for (int i = 0; i < 9; ++i, chunk /= 10)
      reversed[count++] = static_cast<char>('0' + chunk % 10);
  }
  std::uint32_t rest = static_cast<std::uint32_t>(value);
  do {
    reversed[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

// Writes value as exactly `count` digits, with leading zeros.
void writeshortfraction(std::uint32_t value, int count, char* out) {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
}

// ---- The big-integer path ----

// 32-bit words enough for an integer part below 2^1024 (32 words, placed with up to three
// words of headroom) and for a binary fraction of up to 1074 bits padded to 1088 (34).
constexpr int bigwords = 35;

struct bignumber {
  std::uint32_t word[bigwords];  // least significant first
  int length;                    // words in use; those above are zero
};

// n = value * 2^shift; shift is at most 32 * (bigwords - 3).
void setshifted(bignumber& n, std::uint64_t value, int shift) {
  std::memset(n.word, 0, sizeof n.word);
  const int index = shift / 32;
  const int bits = shift % 32;
  const std::uint64_t low = value << bits;
  const std::uint64_t high = bits == 0 ? 0 : value >> (64 - bits);
  n.word[index] = static_cast<std::uint32_t>(low);
  n.word[index + 1] = static_cast<std::uint32_t>(low >> 32);
  n.word[index + 2] = static_cast<std::uint32_t>(high);
  n.length = index + 3;
  while (n.length > 0 && n.word[n.length - 1] == 0) --n.length;
}

// n = n / divisor; returns the remainder.
std::uint32_t dividesmall(bignumber& n, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = n.length - 1; i >= 0; --i) {
    const std::uint64_t current = (remainder << 32) | n.word[i];
    n.word[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  while (n.length > 0 && n.word[n.length - 1] == 0) --n.length;
  return static_cast<std::uint32_t>(remainder);
}

// Writes the decimal digits of n, most significant first, at least one; returns how many.
// n is used up.
int writeinteger(bignumber& n, char* out) {
  char reversed[exactintegerdigits + 9];  // whole chunks of nine digits
  int count = 0;
  do {
    std::uint32_t chunk = dividesmall(n, 1000000000u);
    for (int i = 0; i < 9; ++i) {
      reversed[count++] = static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  } while (n.length > 0);
  while (count > 1 && reversed[count - 1] == '0') --count;
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

// Writes the first `decimals` decimals of fraction / 2^bits (fraction below 2^bits, bits
// from 1 to 1074). Returns whether what is left is at least half a unit of the last
// decimal written, which is when the digits round up.
bool writefraction(std::uint64_t fraction, int bits, int decimals, char* out) {
  // Pad the binary point to a word boundary so each decimal is the carry out of the top.
  const int words = (bits + 31) / 32;
  bignumber f;
  setshifted(f, fraction, words * 32 - bits);
  for (int d = 0; d < decimals; ++d) {
    std::uint64_t carry = 0;
    for (int i = 0; i < words; ++i) {
      const std::uint64_t product = std::uint64_t{f.word[i]} * 10 + carry;
      f.word[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    out[d] = static_cast<char>('0' + carry);
  }
  return (f.word[words - 1] >> 31) != 0;
}

// Adds one to the last of `count` digits; returns false when every digit was a nine
// (they are then all zeros and the number needs a leading one).
bool addone(char* digits, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

}  // namespace

bool makeshortexactdecimal(double magnitude, int decimals, exactdecimal& result) {
  if (decimals < 0) decimals = 0;
  if (!(magnitude < 9223372036854775808.0) || decimals > shortdecimalslimit) return false;
  const binaryvalue value = decompose(magnitude);
  const std::uint32_t scale = powersoften[decimals];
  // The value is whole + fraction / 2^fractionbits; the decimals are the whole part of
  // fraction * scale / 2^fractionbits, and bit fractionbits - 1 of that product says
  // whether what is left is at least half of the last decimal: then the digits round up,
  // ties included, away from zero.
  std::uint64_t whole = 0;
  std::uint32_t digits = 0;
  bool roundup = false;
  if (value.exponent >= 0) {
    whole = value.mantissa << value.exponent;  // below 2^63, so the shift is at most 10
  } else {
    const int fractionbits = -value.exponent;
    std::uint64_t fraction = value.mantissa;  // below 2^53
    if (fractionbits < 64) {
      whole = value.mantissa >> fractionbits;
      fraction &= (std::uint64_t{1} << fractionbits) - 1;
    }
    // Below 2^83, so beyond 127 fraction bits no decimal or rounding bit is set.
    const twowords product = multiply(fraction, scale);
    if (fractionbits < 128) {
      digits = static_cast<std::uint32_t>(shiftdown(product, fractionbits));
      roundup = bitisset(product, fractionbits - 1);
    }
  }
  if (roundup && ++digits == scale) {
    digits = 0;
    ++whole;  // still below 2^63 + 1
  }
  result.integerlength = writeshortinteger(whole, result.digits);
  result.fractionlength = decimals;
  writeshortfraction(digits, decimals, result.digits + result.integerlength);
  return true;
}

void makebigexactdecimal(double magnitude, int decimals, exactdecimal& result) {
  if (decimals < 0) decimals = 0;
  const binaryvalue value = decompose(magnitude);
  const std::uint64_t mantissa = value.mantissa;
  const int exponent = value.exponent;
  // The value is mantissa * 2^exponent; split it at the binary point.
  bignumber whole;
  std::uint64_t fraction = 0;
  const int fractionbits = exponent < 0 ? -exponent : 0;
  if (exponent >= 0) {
    setshifted(whole, mantissa, exponent);
  } else if (fractionbits < 64) {
    setshifted(whole, mantissa >> fractionbits, 0);
    fraction = mantissa & ((std::uint64_t{1} << fractionbits) - 1);
  } else {
    setshifted(whole, 0, 0);
    fraction = mantissa;
  }

  char* const first = result.digits + 1;  // digits[0] is kept for a carry
  const int integerlength = writeinteger(whole, first);
  const int stored = decimals < exactfractiondigits ? decimals : exactfractiondigits;
  bool roundup = false;
  if (fraction != 0) {
    roundup = writefraction(fraction, fractionbits, stored, first + integerlength);
  } else {
    std::memset(first + integerlength, '0', static_cast<std::size_t>(stored));
  }
  const int count = integerlength + stored;
  result.integerlength = integerlength;
  result.fractionlength = stored;
  if (roundup && !addone(first, count)) {
    result.digits[0] = '1';
    ++result.integerlength;
  } else {
    std::memmove(result.digits, first, static_cast<std::size_t>(count));
  }
}

void makeexactdecimal(double magnitude, int decimals, exactdecimal& result) {
  if (!makeshortexactdecimal(magnitude, decimals, result))
    makebigexactdecimal(magnitude, decimals, result);
}
