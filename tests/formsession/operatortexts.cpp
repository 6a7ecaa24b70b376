// Random field texts. Plausible figures come from each field's own range, widened a little
// past its limits; the rest tries the reader and the checks with everything else.
#include "tests/formsession/operatortexts.h"

#include <cstdio>
#include <iterator>

#include "form/ids.h"

namespace {

// The limits of every check and their neighbours, single-vs-double cases, and texts the
// decimal reader must refuse or read only in part.
const char* const edgetexts[] = {
    // Limits and just past them.
    "6",
    "6.01",
    "5.999999",
    "0",
    "-0",
    "0.0000001",
    "-100",
    "-99.99",
    "100",
    "100.01",
    "10",
    "10.01",
    "200",
    "200.01",
    "9.9",
    "90",
    "90.1",
    "0.3",
    "0.29",
    "-0.3",
    "0.30000001",
    "0.1",
    "0.09",
    "0.5",
    "3.6",
    "10.8",
    "3.99",
    "12",
    "12.1",
    "4.375",
    "4.38",
    "3.5625",
    // Beyond single range, and the edges of it.
    "1e39",
    "-1e39",
    "3.4028234e38",
    "3.4028236e38",
    "1e-45",
    "-1e-45",
    "1e-46",
    "1e-38",
    // Very long numbers, cut at 19 characters when read.
    "123456789012345678901234567890",
    "0.00000000000000000000000001",
    "3.875000000000000000001",
    // Partly or not at all a number.
    ".030",
    "  -.5",
    "+",
    "-",
    ".",
    "-.",
    "1e",
    "1e+",
    "1e-",
    "e5",
    "inf",
    "-inf",
    "nan",
    "NaN",
    "0x10",
    "3,875",
    "3.875abc",
    "",
    " ",
    "   ",
    "\t7",
    "1 2",
    "--1",
    "+-1",
    "\xc2\xb0",  // a degree sign, as the UTF-8 the fields hold
};

struct fieldrange {
  int field;
  double low;  // a sound engine's figures...
  double high;
  double past;  // ...and how far beyond them the wider draws go
};
const fieldrange fieldranges[] = {
    {idborefield, 2.5, 6, 0.5},
    {idstrokefield, 2, 6, 0.5},
    {iddomefield, -30, 30, 80},
    {idinchdownfield, 100, 260, 80},
    {idchamberfield, 40, 120, 90},
    {idheightbelowfield, 0, 0.29, 0.05},
    {idheightabovefield, 0, 0.29, 0.05},
    {idgasketbore, 3.4, 4.4, 2},
    {idgasketthickness, 0, 0.09, 0.02},
    {idintakeclose, 10, 90, 10},
    {idrodlength, 4, 12, 3},
};

// A figure with up to five decimals from the field's sound range, or from that range
// widened past its limits on both sides.
std::string plausiblefigure(std::mt19937& random, int field, bool widened) {
  fieldrange range{field, 0, 10, 1};
  for (const fieldrange& r : fieldranges)
    if (r.field == field) range = r;
  double low = widened ? range.low - range.past : range.low;
  double high = widened ? range.high + range.past : range.high;
  double unit = random() / 4294967295.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(pick(random, 6)),
                low + unit * (high - low));
  return text;
}

std::string digits(std::mt19937& random, unsigned most) {
  std::string text;
  for (unsigned n = pick(random, most + 1); n > 0; --n)
    text += static_cast<char>('0' + pick(random, 10));
  return text;
}

// Sign, digits, a point and digits, an exponent: each part there or not, of any length.
std::string numberlike(std::mt19937& random) {
  const char* const signs[] = {"", "", "-", "+"};
  // One draw a statement: the operands of + are taken in no set order, and every standard
  // library must draw the same text from the same seed.
  std::string text = signs[pick(random, 4)];
  text += digits(random, 25);
  if (pick(random, 2)) text += "." + digits(random, 25);
  if (pick(random, 3) == 0) {
    text += pick(random, 2) ? "e" : "E";
    text += signs[pick(random, 4)];
    text += digits(random, 4);
  }
  return text;
}

std::string scramble(std::mt19937& random) {
  static const char alphabet[] = "0123456789+-.eE xX,aZin\t";
  std::string text;
  for (unsigned n = pick(random, 31); n > 0; --n)
    text += alphabet[pick(random, sizeof alphabet - 1)];
  return text;
}

}  // namespace

unsigned pick(std::mt19937& random, unsigned count) {
  return static_cast<unsigned>(random() % count);
}

std::string soundfieldtext(std::mt19937& random, int field) {
  return plausiblefigure(random, field, false);
}

std::string randomfieldtext(std::mt19937& random, int field) {
  switch (pick(random, 8)) {
    case 0:
    case 1:
    case 2:
      return plausiblefigure(random, field, false);
    case 3:
      return plausiblefigure(random, field, true);
    case 4:
    case 5:
      return edgetexts[pick(random, std::size(edgetexts))];
    case 6:
      return numberlike(random);
    default:
      return scramble(random);
  }
}
