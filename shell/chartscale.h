// An axis of the chart at round values: from a multiple of a step of 1, 2 or 5 times a power
// of ten at or below the least figure to one at or above the most.
#pragma once

struct chartscale {
  double low;
  double high;
  double step;
  int decimals;  // enough to tell the ticks apart: 0 for whole steps
};

// About `ticks` steps from least to most; a range of one value is widened to one step.
chartscale roundscale(double least, double most, int ticks);
// The tick values low, low + step, ... high: how many there are.
int tickcount(const chartscale& scale);
double tickvalue(const chartscale& scale, int tick);
