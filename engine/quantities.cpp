// The one long-lived instance of the engine quantities, and what makes two records equal.
#include "engine/quantities.h"

#include <cstring>

// Static storage built from the member initializers in the header, so the inputs are zero and both
// flags 1 before the first press of calculate.
enginequantities quantities;

namespace {

// Compares the stored bytes, because == on floats would call a NaN unequal to itself and 0 equal
// to -0.
bool samebits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Taking the arrays by reference lets the compiler supply the size, and two buffers of different
// sizes do not compile.
template <int size>
bool sametext(const char (&a)[size], const char (&b)[size]) {
  return std::strncmp(a, b, size) == 0;
}

}  // namespace

// The members are listed by hand: one added to the record must be added here too, or a difference
// in it goes unnoticed.
bool operator==(const enginequantities& a, const enginequantities& b) {
  return samebits(a.bore, b.bore) && samebits(a.stroke, b.stroke) &&
         samebits(a.dome, b.dome) && samebits(a.chamber, b.chamber) &&
         samebits(a.pistonheight, b.pistonheight) && samebits(a.gasketid, b.gasketid) &&
         samebits(a.gasketthickness, b.gasketthickness) &&
         samebits(a.intakeclose, b.intakeclose) && samebits(a.rodlength, b.rodlength) &&
         samebits(a.cubicinches, b.cubicinches) &&
         samebits(a.cubiccentimeters, b.cubiccentimeters) &&
         samebits(a.compressionratio, b.compressionratio) &&
         samebits(a.correctedcompression, b.correctedcompression) &&
         samebits(a.crankingcompression, b.crankingcompression) &&
         a.calccompression == b.calccompression && a.calccorrected == b.calccorrected &&
         sametext(a.holdingstring, b.holdingstring) &&
         sametext(a.errormessagestring, b.errormessagestring) &&
         sametext(a.answerstring, b.answerstring);
}

bool operator!=(const enginequantities& a, const enginequantities& b) {
  return !(a == b);
}
