// The standard atmosphere below 36,000 ft: p / p0 = (1 - 6.8754e-6 x h)^5.2559, h in feet.
#include "engine/altitude.h"

#include <cmath>

namespace {

constexpr double sealevel = 14.7;          // psi, the calculation's own atmosphere
constexpr double lapsefactor = 6.8754e-6;  // per foot
constexpr double lapseexponent = 5.2559;
constexpr double compressionexponent = 1.2;  // the calculation's own

}  // namespace

double atmosphereatelevation(float feet) {
  // pow(1, y) is 1 exactly, so sea level gives 14.7 to the bit.
  return sealevel * std::pow(1.0 - lapsefactor * feet, lapseexponent);
}

float crankingatelevation(float correctedratio, float feet) {
  const double atmosphere = atmosphereatelevation(feet);
  // The product is the calculation's own in the other order, which IEEE multiplication
  // does not mind: at 14.7 psi the figure is the form's to the bit.
  return static_cast<float>(atmosphere * std::pow(double{correctedratio}, compressionexponent) -
                            atmosphere);
}
