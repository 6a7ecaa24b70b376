// The one long-lived instance of the engine quantities.
#include "engine/quantities.h"

float bore, stroke, dome, chamber, pistonheight, gasketid, gasketthickness, intakeclose,
    rodlength;
float cubicinches, cubiccentimeters, compressionratio, correctedcompression, crankingcompression;
int calccompression = 1;
int calccorrected = 1;
char holdingstring[holdingstringsize];
char errormessagestring[errormessagesize];
char answerstring[answerstringsize];

void resetquantities() {
  bore = stroke = dome = chamber = pistonheight = gasketid = gasketthickness = intakeclose =
      rodlength = 0;
  cubicinches = cubiccentimeters = compressionratio = correctedcompression =
      crankingcompression = 0;
  calccompression = calccorrected = 1;
  holdingstring[0] = errormessagestring[0] = answerstring[0] = '\0';
}
