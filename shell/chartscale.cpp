// Round axis values. The bounds are whole multiples of the step, counted as integers, so no
// accumulated rounding puts a tick a hair past the figure it should cover.
#include "shell/chartscale.h"

#include <cmath>

namespace {

double roundstep(double span, int ticks) {
  const double rough = span / (ticks < 1 ? 1 : ticks);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  return (fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0) * power;
}

}  // namespace

chartscale roundscale(double least, double most, int ticks) {
  if (!(least <= most) || !std::isfinite(least) || !std::isfinite(most)) least = most = 0.0;
  double span = most - least;
  if (span <= 0.0) span = std::fabs(most) > 0.0 ? std::fabs(most) / 10.0 : 1.0;
  const double step = roundstep(span, ticks);
  double low = std::floor(least / step) * step;
  double high = std::ceil(most / step) * step;
  if (high <= low) high = low + step;
  const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return {low, high, step, decimals};
}

int tickcount(const chartscale& scale) {
  return static_cast<int>(std::lround((scale.high - scale.low) / scale.step)) + 1;
}

double tickvalue(const chartscale& scale, int tick) {
  return scale.low + tick * scale.step;
}
