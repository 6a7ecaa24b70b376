// The input step: reads the form into the engine quantities in a fixed order and stops
// at the first value that fails its check. Only three form operations are used, so the
// same code runs over the Win32 dialog, the Qt window and the in-memory dialog.
#include "form/operatorinput.h"

#include <cstddef>

#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/decimalreader.h"
#include "form/ids.h"
#include "form/presets.h"

namespace {

// Every quantity persists between presses: a field that holds no number leaves its
// quantity at what an earlier press stored, also one that failed at a later check.

bool ischecked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// The field's text into holdingstring, cut to 19 characters as the dialog manager does;
// returns how many characters it copied.
UINT readfieldtext(HWND dialog, int id) {
  return GetDlgItemTextA(dialog, id, holdingstring, holdingstringsize);
}

// Reads field id into *quantity; false, and *quantity untouched, when it holds no number.
bool readfield(HWND dialog, int id, float* quantity) {
  readfieldtext(dialog, id);
  return readdecimal(holdingstring, quantity);
}

// Leaves the message of the failed check for the error box; returns the failure status.
int fail(const char* message) {
  int length = 0;
  for (; message[length] != '\0' && length < errormessagesize - 1; ++length)
    errormessagestring[length] = message[length];
  errormessagestring[length] = '\0';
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
  if (choosepreset(dialog, borepresets, &bore)) return 0;
  if (!ischecked(dialog, idboreother)) return fail("You must specify a bore size");
  readfield(dialog, idborefield, &bore);
  if (bore <= 0.0f || bore > 6.0f) return fail("Invalid bore size");
  return 0;
}

// A head gasket narrower than the bore would overhang into it: show the bore instead.
// gasketid itself changes only when the field is read again after the stroke.
void raisegasketbore(HWND dialog) {
  readfield(dialog, idgasketbore, &gasketid);
  if (bore > gasketid) {
    formattext(holdingstring, holdingstringsize, "%1.3f", bore);
    SetDlgItemTextA(dialog, idgasketbore, holdingstring);
  }
}

int readstroke(HWND dialog) {
  if (choosepreset(dialog, strokepresets, &stroke)) return 0;
  if (!ischecked(dialog, idstrokeother)) return fail("You must specify a stroke length");
  readfield(dialog, idstrokefield, &stroke);
  if (stroke <= 0.0f || stroke > 6.0f) return fail("Invalid stroke length");
  return 0;
}

// One inch of bore in cc, less the volume measured with the piston one inch down: what
// the crown adds to (dish) or takes from (dome) the combustion space.
float domefrominchdown(float measured) {
  double radius = bore / 2.0;
  return static_cast<float>(radius * radius * 3.1415926539 * 2.54 * 2.54 * 2.54 - measured);
}

int readdome(HWND dialog) {
  if (ischecked(dialog, iddomevolume)) {
    // An empty field means a flat-top piston; a field of blanks is not empty and reads
    // no number, so the dome stays as it was.
    if (readfieldtext(dialog, iddomefield) == 0) {
      dome = 0.0f;
      return 0;
    }
    readdecimal(holdingstring, &dome);
    if (dome <= -100.0f || dome > 100.0f) return fail("Invalid dome volume");
    return 0;
  }
  if (ischecked(dialog, idinchdownvolume)) {
    // Only a number read now is turned into a dome: applying the formula again to the
    // dome of an earlier press would give a different dome on every press.
    float measured = 0.0f;
    if (readfield(dialog, idinchdownfield, &measured)) dome = domefrominchdown(measured);
    if (dome <= -100.0f || dome > 100.0f) return fail("Invalid 1 down volume");
    return 0;
  }
  calccompression = 0;
  return 0;
}

int readchamber(HWND dialog) {
  if (choosepreset(dialog, chamberpresets, &chamber)) return 0;
  if (!ischecked(dialog, idchamberother)) {
    calccompression = 0;
    return 0;
  }
  readfield(dialog, idchamberfield, &chamber);
  if (chamber <= 10.0f || chamber > 200.0f) return fail("Invalid chamber volume");
  return 0;
}

// Below the deck adds volume and counts positive; above it, negative. The limit is the
// double 0.3, so a typed 0.3 (its float lies just above) is rejected.
int readpistonheight(HWND dialog) {
  if (ischecked(dialog, idheightzero)) {
    pistonheight = 0.0f;
  } else if (ischecked(dialog, idheightbelow)) {
    readfield(dialog, idheightbelowfield, &pistonheight);
  } else if (ischecked(dialog, idheightabove)) {
    // Negate only a number read now, so an unchanged form gives the same height each press.
    float above = 0.0f;
    if (readfield(dialog, idheightabovefield, &above)) pistonheight = -above;
  }
  if (pistonheight < -0.3 || pistonheight > 0.3) {
    formattext(errormessagestring, errormessagesize, "Invalid piston height %2.2f",
               static_cast<double>(pistonheight));
    return 1;
  }
  return 0;
}

int readgasket(HWND dialog) {
  // The field may hold the bore written back above; there is no lower limit.
  readfield(dialog, idgasketbore, &gasketid);
  if (gasketid > bore + 0.5) return fail("Invalid gasket bore size");
  readfield(dialog, idgasketthickness, &gasketthickness);
  if (gasketthickness < 0.0 || gasketthickness > 0.1) return fail("Invalid gasket thickness");
  return 0;
}

// The corrected ratio needs both the intake closing angle and the rod length; a field
// left empty or at 0 means "not given" and brings no message.
int readcamtiming(HWND dialog) {
  calccorrected = 0;
  intakeclose = 0.0f;
  if (readfieldtext(dialog, idintakeclose) > 0) readdecimal(holdingstring, &intakeclose);
  if (intakeclose != 0.0f) {
    if (intakeclose < 10.0f || intakeclose > 90.0f) return fail("Invalid intake close timing");
    calccorrected = 1;
  }
  if (calccorrected != 1) return 0;

  calccorrected = 0;
  rodlength = 0.0f;
  if (readfieldtext(dialog, idrodlength) > 0) readdecimal(holdingstring, &rodlength);
  if (rodlength != 0.0f) {
    // Three strokes in double: with the 3.600 stroke that is just below the float 10.8.
    if (rodlength < stroke || rodlength > 3.0f * static_cast<double>(stroke))
      return fail("Invalid Connecting Rod Length");
    calccorrected = 1;
  }
  return 0;
}

}  // namespace

int getoperatorinput(HWND dialog) {
  if (readbore(dialog) != 0) return 1;
  raisegasketbore(dialog);
  if (readstroke(dialog) != 0) return 1;
  calccompression = 1;
  if (readdome(dialog) != 0) return 1;
  if (readchamber(dialog) != 0) return 1;
  if (readpistonheight(dialog) != 0) return 1;
  if (readgasket(dialog) != 0) return 1;
  if (readcamtiming(dialog) != 0) return 1;
  return 0;
}
