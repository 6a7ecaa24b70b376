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

// Every figure comes from the form as it stands: a field that holds no number is a message
// or a meaning of its own (a flat top, no cam timing), never a value left by an earlier
// press, so the same form gives the same box whatever was pressed before.

bool ischecked(HWND dialog, int id) {
  return sourcechecked(dialog, id);
}

// Reads field id: its text into holdingstring, cut to 19 characters as the dialog manager
// does, then what it is; a number is stored in *value, which is otherwise left alone.
fieldreading readfield(HWND dialog, int id, float* value) {
  sourcetext(dialog, id, quantities.holdingstring, holdingstringsize);
  return readfieldvalue(quantities.holdingstring, value);
}

// A field that must hold a number: true when it does.
bool readnumber(HWND dialog, int id, float* value) {
  return readfield(dialog, id, value) == fieldreading::number;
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
  if (!readnumber(dialog, idborefield, &quantities.bore) || quantities.bore <= 0.0f ||
      quantities.bore > 6.0f)
    return fail("Invalid bore size");
  return 0;
}

// A head gasket narrower than the bore would overhang into it, and an empty field means
// one of the bore: show the bore instead. gasketid itself is read again after the stroke,
// from the field as this leaves it; a field that holds no number is refused there.
void raisegasketbore(HWND dialog) {
  float gasketbore = 0.0f;
  fieldreading reading = readfield(dialog, idgasketbore, &gasketbore);
  if (reading == fieldreading::number) quantities.gasketid = gasketbore;
  if (reading == fieldreading::blank ||
      (reading == fieldreading::number && quantities.bore > gasketbore)) {
    formattext(quantities.holdingstring, holdingstringsize, "%1.3f", quantities.bore);
    setsourcetext(dialog, idgasketbore, quantities.holdingstring);
  }
}

int readstroke(HWND dialog) {
  if (choosepreset(dialog, strokepresets, &quantities.stroke)) return 0;
  if (!ischecked(dialog, idstrokeother)) return fail("You must specify a stroke length");
  if (!readnumber(dialog, idstrokefield, &quantities.stroke) || quantities.stroke <= 0.0f ||
      quantities.stroke > 6.0f)
    return fail("Invalid stroke length");
  return 0;
}

// One inch of bore in cc, less the volume measured with the piston one inch down: what
// the crown adds to (dish) or takes from (dome) the combustion space.
float domefrominchdown(float measured) {
  return static_cast<float>(cylindervolumecc(quantities.bore, 1.0f) - measured);
}

int readdome(HWND dialog) {
  if (ischecked(dialog, iddomevolume)) {
    // An empty field means a flat-top piston.
    fieldreading reading = readfield(dialog, iddomefield, &quantities.dome);
    if (reading == fieldreading::blank) {
      quantities.dome = 0.0f;
      return 0;
    }
    if (reading == fieldreading::notanumber || !domewithinlimits(quantities.dome))
      return fail("Invalid dome volume");
    return 0;
  }
  if (ischecked(dialog, idinchdownvolume)) {
    float measured = 0.0f;
    if (!readnumber(dialog, idinchdownfield, &measured)) return fail("Invalid 1 down volume");
    quantities.dome = domefrominchdown(measured);
    if (!domewithinlimits(quantities.dome)) return fail("Invalid 1 down volume");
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
  if (!readnumber(dialog, idchamberfield, &quantities.chamber) ||
      !chamberwithinlimits(quantities.chamber))
    return fail("Invalid chamber volume");
  return 0;
}

// Below the deck adds volume and counts positive; above it, negative. The limit is the
// double 0.3, so a typed 0.3 (its float lies just above) is rejected. With no button
// chosen (only a build written by hand leaves the group so) the piston is flush, as on a
// new form.
int readpistonheight(HWND dialog) {
  bool below = ischecked(dialog, idheightbelow);
  bool above = !below && ischecked(dialog, idheightabove);
  if (ischecked(dialog, idheightzero) || (!below && !above)) {
    quantities.pistonheight = 0.0f;
  } else {
    float height = 0.0f;
    if (!readnumber(dialog, below ? idheightbelowfield : idheightabovefield, &height))
      return fail("Invalid piston height");  // no figure to show
    quantities.pistonheight = below ? height : -height;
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
  if (!readnumber(dialog, idgasketbore, &quantities.gasketid) ||
      quantities.gasketid > quantities.bore + 0.5)
    return fail("Invalid gasket bore size");
  if (!readnumber(dialog, idgasketthickness, &quantities.gasketthickness) ||
      !gasketthicknesswithinlimits(quantities.gasketthickness))
    return fail("Invalid gasket thickness");
  return 0;
}

// The corrected ratio needs both the intake closing angle and the rod length; a field
// left empty or at 0 means "not given" and brings no message, text that is no number
// does. The flag is cleared first and set only once both are given and within their
// limits, so a failed check leaves it 0.
int readcamtiming(HWND dialog) {
  quantities.calccorrected = 0;
  quantities.intakeclose = 0.0f;
  if (readfield(dialog, idintakeclose, &quantities.intakeclose) == fieldreading::notanumber)
    return fail("Invalid intake close timing");
  if (quantities.intakeclose == 0.0f) return 0;
  if (!intakeclosewithinlimits(quantities.intakeclose))
    return fail("Invalid intake close timing");

  quantities.rodlength = 0.0f;
  if (readfield(dialog, idrodlength, &quantities.rodlength) == fieldreading::notanumber)
    return fail("Invalid Connecting Rod Length");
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
