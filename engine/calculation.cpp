// The compression calculation: displacement, static ratio, and the ratio and cranking
// pressure counted from the intake closing point, each stage gated by its flag.
#include "engine/calculation.h"

#include <cmath>

#include "engine/numberformat.h"
#include "engine/quantities.h"

namespace {

// Each constant takes part at the precision it has always had; the divisor 2 is single,
// which is exact for halving a single-precision value.
constexpr double pi = 3.1415926539;
constexpr double inch = 2.54;  // centimetres
constexpr float divisor = 2.0f;
constexpr double halfturn = 180.0;  // degrees
constexpr double compressionexponent = 1.2;
constexpr double atmosphere = 14.7;  // psi

// (diameter / 2) x (diameter / 2) x pi x height, in double, left to right: the volume of a
// cylinder in the units of its dimensions. Every named value is stored in single
// precision by its caller.
double cylindervolume(float diameter, float height) {
  return double{diameter / divisor} * double{diameter / divisor} * pi * height;
}

double tocubiccentimeters(double cubicinchvalue) {
  return cubicinchvalue * inch * inch * inch;
}

const char* const displacementformat =
    "Single Cylinder Displacement = %2.2fci (%4.2fcc)\n"
    "Twin   Cylinder Displacement = %2.2fci (%4.2fcc)";
const char* const staticformat =
    "Single Cylinder Displacement = %2.2fci (%4.2fcc)\n"
    "Twin   Cylinder Displacement = %2.2fci (%4.2fcc)\n"
    "Static Compression Ratio = %2.2f:1";
const char* const correctedformat =
    "Single Cylinder Displacement = %2.2fci (%4.2fcc)\n"
    "Twin   Cylinder Displacement = %2.2fci (%4.2fcc)\n"
    "Static Compression Ratio = %2.2f:1\n"
    "Corrected Compression Ratio = %2.2f:1\n"
    "Cranking Compression = %2.1fpsi";

// How far the piston has risen when the intake valve closes, in inches: the height of the
// piston pin above the crank centre then, less its height at bottom dead centre. The
// swept volume above that point is what the engine really compresses.
float effectivestroke() {
  const float stroke = quantities.stroke;
  const float rodlength = quantities.rodlength;
  const float crankradius = stroke / divisor;
  const double angle = double{quantities.intakeclose} * pi / halfturn;
  const float pinoffset = static_cast<float>(std::sin(angle) * crankradius);
  const float crankprojection = static_cast<float>(
      std::sqrt(double{crankradius} * crankradius - double{pinoffset} * pinoffset));
  const float rodprojection = static_cast<float>(
      std::sqrt(double{rodlength} * rodlength - double{pinoffset} * pinoffset));
  return static_cast<float>(
      stroke - ((double{rodprojection} - crankprojection) -
                (double{rodlength} - stroke / divisor)));
}

// Leaves the ratios as they were and names the clearance instead.
int refuseclearance(double clearance) {
  formattext(quantities.errormessagestring, errormessagesize, "Invalid clearance volume %2.2fcc",
             clearance);
  return 1;
}

}  // namespace

double cylindervolumecc(float diameter, float height) {
  return tocubiccentimeters(cylindervolume(diameter, height));
}

clearancevolume workoutclearance() {
  clearancevolume volumes;
  volumes.deck = static_cast<float>(cylindervolumecc(quantities.bore, quantities.pistonheight));
  volumes.gasket =
      static_cast<float>(cylindervolumecc(quantities.gasketid, quantities.gasketthickness));
  volumes.total = double{volumes.deck} + quantities.chamber + volumes.gasket - quantities.dome;
  return volumes;
}

int calculatecompression(const void* /*dialog*/) {
  // The inputs the formulas share, by their own names; none changes during a calculation.
  const float bore = quantities.bore;
  const float chamber = quantities.chamber;
  const float dome = quantities.dome;

  const float cubicinches = static_cast<float>(cylindervolume(bore, quantities.stroke));
  const float cubiccentimeters = static_cast<float>(tocubiccentimeters(cubicinches));
  quantities.cubicinches = cubicinches;
  quantities.cubiccentimeters = cubiccentimeters;
  const double twininches = 2.0 * cubicinches;
  const double twincentimeters = 2.0 * cubiccentimeters;
  formattext(quantities.answerstring, answerstringsize, displacementformat, double{cubicinches},
             double{cubiccentimeters}, twininches, twincentimeters);
  if (quantities.calccompression == 0) return 0;

  const clearancevolume volumes = workoutclearance();
  const float deckvolume = volumes.deck;
  const float gasketvolume = volumes.gasket;
  // A dome that fills the clearance (or more) leaves no engine to give a ratio, so that is
  // reported instead of dividing by it; so is a clearance so close to nothing that a ratio
  // or pressure lies beyond any figure.
  const double clearance = volumes.total;
  if (!(clearance > 0)) return refuseclearance(clearance);
  const float ratio = static_cast<float>(
      (double{cubiccentimeters} + deckvolume + chamber + gasketvolume - dome) / clearance);
  float corrected = 0.0f;
  float cranking = 0.0f;
  if (quantities.calccorrected != 0) {
    const float correctedinches = static_cast<float>(cylindervolume(bore, effectivestroke()));
    const float correctedcentimeters = static_cast<float>(tocubiccentimeters(correctedinches));
    corrected = static_cast<float>(
        (double{correctedcentimeters} + deckvolume + chamber + gasketvolume - dome) / clearance);
    cranking = static_cast<float>(
        std::pow(double{corrected}, compressionexponent) * atmosphere - atmosphere);
  }
  if (!std::isfinite(ratio) || !std::isfinite(corrected) || !std::isfinite(cranking))
    return refuseclearance(clearance);

  quantities.compressionratio = ratio;
  if (quantities.calccorrected == 0) {
    formattext(quantities.answerstring, answerstringsize, staticformat, double{cubicinches},
               double{cubiccentimeters}, twininches, twincentimeters, double{ratio});
    return 0;
  }
  quantities.correctedcompression = corrected;
  quantities.crankingcompression = cranking;
  formattext(quantities.answerstring, answerstringsize, correctedformat, double{cubicinches},
             double{cubiccentimeters}, twininches, twincentimeters, double{ratio},
             double{corrected}, double{cranking});
  return 0;
}
