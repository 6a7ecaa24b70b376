// The engine's state: what the operator entered, what the calculation found, and the texts
// shown. One instance lives for the whole run and is never reset between presses of
// calculate: a field that supplies no number keeps what the previous press stored.
#pragma once

// Inputs, written by the input step. Inches, cc, degrees; every one single precision.
extern float bore;             // cylinder bore
extern float stroke;           // crank stroke
extern float dome;             // piston dome volume, cc: positive for a dome, negative for a dish
extern float chamber;          // combustion chamber volume in the head, cc
extern float pistonheight;     // crown below the deck at TDC is positive, above it negative
extern float gasketid;         // head gasket bore
extern float gasketthickness;  // head gasket thickness
extern float intakeclose;      // intake closing, degrees after BDC; 0 when not given
extern float rodlength;        // rod length centre to centre; 0 when not given

// Results, written by the calculation.
extern float cubicinches;           // swept volume of one cylinder, cubic inches
extern float cubiccentimeters;      // the same in cc
extern float compressionratio;      // static ratio, n to 1
extern float correctedcompression;  // ratio counted from the intake closing point
extern float crankingcompression;   // estimated cranking pressure, psi above atmosphere

// How far the calculation goes; set by the input step on every successful run.
extern int calccompression;  // 1: dome and chamber complete, work out the static ratio
extern int calccorrected;    // 1: intake closing and rod given, work out the corrected ratio

// Text buffers, zero-terminated. The longest results text (five lines with ratios of thirty
// or more digits when the clearance is tiny) stays near 305 characters.
constexpr int holdingstringsize = 20;
constexpr int errormessagesize = 128;
constexpr int answerstringsize = 512;
extern char holdingstring[holdingstringsize];         // one field's text while it is read
extern char errormessagestring[errormessagesize];     // the first failed check's message
extern char answerstring[answerstringsize];           // the results text

// Puts every quantity back to its start-of-run value (zero, flags at 1, texts empty).
// The program never calls it; tests do, where a case needs a fresh start.
void resetquantities();
