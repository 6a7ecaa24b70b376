// The target ratio solved for one input: ratio = (Vs + C) / C, so C = Vs / (T - 1), and the
// clearance C = deck + chamber + gasket - dome is solved for the input asked for.
#include "engine/targetratio.h"

#include "engine/calculation.h"
#include "engine/quantities.h"

namespace {

float enginequantities::*fieldof(solvedinput input) {
  switch (input) {
    case solvedinput::chamber:
      return &enginequantities::chamber;
    case solvedinput::dome:
      return &enginequantities::dome;
    case solvedinput::gasketthickness:
      return &enginequantities::gasketthickness;
    case solvedinput::pistonheight:
      break;
  }
  return &enginequantities::pistonheight;
}

}  // namespace

double clearancefortarget(float target) {
  return double{quantities.cubiccentimeters} / (double{target} - 1.0);
}

double inputforclearance(solvedinput input, double clearance) {
  // Stored in single precision, as the calculation stores them.
  const double deck =
      static_cast<float>(cylindervolumecc(quantities.bore, quantities.pistonheight));
  const double gasket =
      static_cast<float>(cylindervolumecc(quantities.gasketid, quantities.gasketthickness));
  const double chamber = quantities.chamber;
  const double dome = quantities.dome;
  switch (input) {
    case solvedinput::chamber:
      return clearance - deck - gasket + dome;
    case solvedinput::dome:
      return deck + chamber + gasket - clearance;
    case solvedinput::gasketthickness:
      // The gasket's volume grows by a gasket-bore cylinder of one inch per inch of it.
      return (clearance - deck - chamber + dome) / cylindervolumecc(quantities.gasketid, 1.0f);
    case solvedinput::pistonheight:
      break;
  }
  return (clearance - chamber - gasket + dome) / cylindervolumecc(quantities.bore, 1.0f);
}

int staticratiowith(solvedinput input, float value, float* ratio) {
  if (quantities.calccompression == 0) return 1;
  const enginequantities kept = quantities;
  quantities.*fieldof(input) = value;
  const int status = calculatecompression(nullptr);
  if (status == 0) *ratio = quantities.compressionratio;
  quantities = kept;
  return status;
}
