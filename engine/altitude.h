// Cranking pressure where the engine lives: the gauge reads above the air around it, and
// that air is thinner the higher it is.
#pragma once

// The atmosphere at the elevation in feet, psi: the standard atmosphere's pressure ratio,
// scaled so that sea level is the form's own 14.7 exactly. In double.
double atmosphereatelevation(float feet);

// The cranking pressure above the atmosphere at that elevation for a corrected ratio, as
// the calculation works it out at sea level (atmosphere x ratio^1.2 - atmosphere) and
// stored in single precision like the form's; at 0 feet it is the form's figure exactly.
float crankingatelevation(float correctedratio, float feet);
