// The input step: reads the form into the engine quantities in a fixed order and stops
// at the first value that fails its check. Only three form operations are used, so the
// same code runs over the Win32 dialog, the Qt window and the in-memory dialog.
#include "form/operatorinput.h"

#include <cstddef>

#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/decimalreader.h"
#include "form/fieldlimits.h"
#include "form/ids.h"
#include "form/inputsource.h"
#include "form/presets.h"

namespace {

// Every quantity persists between presses: a field that holds no number leaves its
// quantity at what an earlier press stored, also one that failed at a later check.

bool ischecked(HWND dialog, int id) {
  return sourcechecked(dialog, id);
}

// The field's text into holdingstring, cut to 19 characters as the dialog manager does;
// returns how many characters it copied.
UINT readfieldtext(HWND dialog, int id) {
  return sourcetext(dialog, id, quantities.holdingstring, holdingstringsize);
}

// Reads field id into *quantity; false, and *quantity untouched, when it holds no number.
bool readfield(HWND dialog, int id, float* quantity) {
  readfieldtext(dialog, id);
  return readdecimal(quantities.holdingstring, quantity);
}

// Leaves the message of the failed check for the error box; returns the failure status.
int fail(const char* message) {
  int length = 0;
  for (; message[length] != '\0' && length < errormessagesize - 1; ++length)
    quantities.errormessagestring[length] = message[length];
  quantities.errormessagestring[length] = '\0';
  return 1;
}

// The first checked button of a preset group stores its value; false when none is.
template <std::size_t count>
bool choosepreset(HWND dialog, const presetbutton (&presets)[count], float* quantity) {
  for (const presetbutton& preset : presets) {
    if (ischecked(dialog, preset.id)) {
      *quantity = preset.value;
      return true;
    }
  }
  return false;
}

int readbore(HWND dialog) {
  if (choosepreset(dialog, borepresets, &quantities.bore)) return 0;
  if (!ischecked(dialog, idboreother)) return fail("You must specify a bore size");
  readfield(dialog, idborefield, &quantities.bore);
  if (quantities.bore <= 0.0f || quantities.bore > 6.0f) return fail("Invalid bore size");
  return 0;
}

// A head gasket narrower than the bore would overhang into it: show the bore instead.
// gasketid itself changes only when the field is read again after the stroke.
void raisegasketbore(HWND dialog) {
  readfield(dialog, idgasketbore, &quantities.gasketid);
  if (quantities.bore > quantities.gasketid) {
    formattext(quantities.holdingstring, holdingstringsize, "%1.3f", quantities.bore);
    setsourcetext(dialog, idgasketbore, quantities.holdingstring);
  }
}

int readstroke(HWND dialog) {
  if (choosepreset(dialog, strokepresets, &quantities.stroke)) return 0;
  if (!ischecked(dialog, idstrokeother)) return fail("You must specify a stroke length");
  readfield(dialog, idstrokefield, &quantities.stroke);
  if (quantities.stroke <= 0.0f || quantities.stroke > 6.0f) return fail("Invalid stroke length");
  return 0;
}

// One inch of bore in cc, less the volume measured with the piston one inch down: what
// the crown adds to (dish) or takes from (dome) the combustion space.
float domefrominchdown(float measured) {
  return static_cast<float>(cylindervolumecc(quantities.bore, 1.0f) - measured);
}

int readdome(HWND dialog) {
  if (ischecked(dialog, iddomevolume)) {
    // An empty field means a flat-top piston; a field of blanks is not empty and reads
    // no number, so the dome stays as it was.
    if (readfieldtext(dialog, iddomefield) == 0) {
      quantities.dome = 0.0f;
      return 0;
    }
    readdecimal(quantities.holdingstring, &quantities.dome);
    if (!domewithinlimits(quantities.dome)) return fail("Invalid dome volume");
    return 0;
  }
  if (ischecked(dialog, idinchdownvolume)) {
    // Only a number read now is turned into a dome: applying the formula again to the
    // dome of an earlier press would give a different dome on every press.
    float measured = 0.0f;
    if (readfield(dialog, idinchdownfield, &measured)) quantities.dome = domefrominchdown(measured);
    if (!domewithinlimits(quantities.dome))
      return fail("Invalid 1 down volume");
    return 0;
  }
  quantities.calccompression = 0;
  return 0;
}

int readchamber(HWND dialog) {
  if (choosepreset(dialog, chamberpresets, &quantities.chamber)) return 0;
  if (!ischecked(dialog, idchamberother)) {
    quantities.calccompression = 0;
    return 0;
  }
  readfield(dialog, idchamberfield, &quantities.chamber);
  if (!chamberwithinlimits(quantities.chamber))
    return fail("Invalid chamber volume");
  return 0;
}

// Below the deck adds volume and counts positive; above it, negative. The limit is the
// double 0.3, so a typed 0.3 (its float lies just above) is rejected.
int readpistonheight(HWND dialog) {
  if (ischecked(dialog, idheightzero)) {
    quantities.pistonheight = 0.0f;
  } else if (ischecked(dialog, idheightbelow)) {
    readfield(dialog, idheightbelowfield, &quantities.pistonheight);
  } else if (ischecked(dialog, idheightabove)) {
    // Negate only a number read now, so an unchanged form gives the same height each press.
    float above = 0.0f;
    if (readfield(dialog, idheightabovefield, &above)) quantities.pistonheight = -above;
  }
  if (!pistonheightwithinlimits(quantities.pistonheight)) {
    formattext(quantities.errormessagestring, errormessagesize, "Invalid piston height %2.2f",
               static_cast<double>(quantities.pistonheight));
    return 1;
  }
  return 0;
}

int readgasket(HWND dialog) {
  // The field may hold the bore written back above; there is no lower limit.
  readfield(dialog, idgasketbore, &quantities.gasketid);
  if (quantities.gasketid > quantities.bore + 0.5) return fail("Invalid gasket bore size");
  readfield(dialog, idgasketthickness, &quantities.gasketthickness);
  if (!gasketthicknesswithinlimits(quantities.gasketthickness))
    return fail("Invalid gasket thickness");
  return 0;
}

// The corrected ratio needs both the intake closing angle and the rod length; a field
// left empty or at 0 means "not given" and brings no message. The flag is cleared first
// and set only once both are given and within their limits, so a failed check leaves it 0.
int readcamtiming(HWND dialog) {
  quantities.calccorrected = 0;
  quantities.intakeclose = 0.0f;
  if (readfieldtext(dialog, idintakeclose) > 0)
    readdecimal(quantities.holdingstring, &quantities.intakeclose);
  if (quantities.intakeclose == 0.0f) return 0;
  if (!intakeclosewithinlimits(quantities.intakeclose))
    return fail("Invalid intake close timing");

  quantities.rodlength = 0.0f;
  if (readfieldtext(dialog, idrodlength) > 0)
    readdecimal(quantities.holdingstring, &quantities.rodlength);
  const bool rodgiven = quantities.rodlength != 0.0f;
  // Three strokes in double: with the 3.600 stroke that is just below the float 10.8.
  if (rodgiven && (quantities.rodlength < quantities.stroke ||
                   quantities.rodlength > 3.0f * static_cast<double>(quantities.stroke)))
    return fail("Invalid Connecting Rod Length");
  quantities.calccorrected = rodgiven ? 1 : 0;
  return 0;
}

}  // namespace

int getoperatorinput(HWND dialog) {
  if (readbore(dialog) != 0) return 1;
  raisegasketbore(dialog);
  if (readstroke(dialog) != 0) return 1;
  quantities.calccompression = 1;
  if (readdome(dialog) != 0) return 1;
  if (readchamber(dialog) != 0) return 1;
  if (readpistonheight(dialog) != 0) return 1;
  if (readgasket(dialog) != 0) return 1;
  if (readcamtiming(dialog) != 0) return 1;
  return 0;
}
