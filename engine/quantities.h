// The engine's state: what the operator entered, what the calculation found, and the texts
// shown, as one record. One instance lives for the whole run and is never reset between
// presses of calculate; each press stores every input it goes on to use from the form as it
// stands, so nothing an earlier press stored shows in a later box. A fresh start is
// `quantities = {}`; a snapshot is a copy, compared with ==.
#pragma once

// Text buffers, zero-terminated. The longest results text (five lines with ratios of thirty
// or more digits when the clearance is tiny) stays near 305 characters.
constexpr int holdingstringsize = 20;
constexpr int errormessagesize = 128;
constexpr int answerstringsize = 512;

// Each member starts at its start-of-run value: zero, both flags 1, the texts empty.
struct enginequantities {
  // Inputs, written by the input step. Inches, cc, degrees; every one single precision.
  float bore = 0;             // cylinder bore
  float stroke = 0;           // crank stroke
  float dome = 0;             // piston dome volume, cc: positive for a dome, negative for a dish
  float chamber = 0;          // combustion chamber volume in the head, cc
  float pistonheight = 0;     // crown below the deck at TDC is positive, above it negative
  float gasketid = 0;         // head gasket bore
  float gasketthickness = 0;  // head gasket thickness
  float intakeclose = 0;      // intake closing, degrees after BDC; 0 when not given
  float rodlength = 0;        // rod length centre to centre; 0 when not given

  // Results, written by the calculation.
  float cubicinches = 0;           // swept volume of one cylinder, cubic inches
  float cubiccentimeters = 0;      // the same in cc
  float compressionratio = 0;      // static ratio, n to 1
  float correctedcompression = 0;  // ratio counted from the intake closing point
  float crankingcompression = 0;   // estimated cranking pressure, psi above atmosphere

  // How far the calculation goes; set by the input step on every successful run.
  int calccompression = 1;  // 1: dome and chamber complete, work out the static ratio
  int calccorrected = 1;    // 1: intake closing and rod given, work out the corrected ratio

  char holdingstring[holdingstringsize] = {};      // one field's text while it is read
  char errormessagestring[errormessagesize] = {};  // the first failed check's message
  char answerstring[answerstringsize] = {};        // the results text
};

// Every member alike: numbers to the bit, so a snapshot holding a NaN equals itself and
// 0 differs from -0 (which prints with its sign); texts up to their terminator, since the
// bytes after it are leftovers of a longer earlier text that nothing reads.
bool operator==(const enginequantities& a, const enginequantities& b);
bool operator!=(const enginequantities& a, const enginequantities& b);

extern enginequantities quantities;
