// The compression calculation: turns the engine quantities into displacement, static and
// corrected ratios and cranking pressure, and writes the results text; and the cylinder
// volume it shares with the input step.
#pragma once

// Reads the inputs and flags of the engine quantities, writes the results and answerstring
// (two, three or five lines). Returns 0; returns 1 with the message in errormessagestring
// when the clearance volume is zero or below, since no engine has such a ratio (the
// displacement results are stored by then). The dialog handle is not used; the engine
// calls no user-interface function.
int calculatecompression(const void* dialog);

// The volume in cc of a cylinder measured in inches: (diameter / 2) x (diameter / 2) x pi
// x height x 2.54 x 2.54 x 2.54, in double, left to right, not rounded to single. The
// calculation's deck and gasket volumes and the input step's dome from one inch down are
// all this, so each gives the same figure to the bit wherever it is worked out.
double cylindervolumecc(float diameter, float height);

// The space left above the piston at top dead centre, in cc, and the two parts of it the
// calculation works out: the bore's volume over the piston's height below the deck
// (negative above it) and the gasket's over its thickness. total is deck + chamber +
// gasket - dome, in double, left to right: the clearance the static ratio divides by.
struct clearancevolume {
  float deck;
  float gasket;
  double total;
};
clearancevolume workoutclearance();
