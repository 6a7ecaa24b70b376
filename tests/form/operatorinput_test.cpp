// The input step on the in-memory dialog: form states against the message or the values
// read, what a field that is blank or holds no number means, and that nothing an earlier
// press of calculate stored stands in for it.
#include "form/operatorinput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/quantities.h"
#include "form/ids.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"

namespace {

INT_PTR CALLBACK ignoreeverything(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

struct fieldentry {
  int id;
  const char* text;
};

// What a case looks at after the press: the nine inputs and the two flags.
enum observed {
  obore,
  ostroke,
  odome,
  ochamber,
  opistonheight,
  ogasketid,
  ogasketthickness,
  ointakeclose,
  orodlength,
  ocalccompression,
  ocalccorrected,
};
const char* const observednames[] = {
    "bore",          "stroke",          "dome",        "chamber",   "pistonheight",
    "gasketid",      "gasketthickness", "intakeclose", "rodlength", "calccompression",
    "calccorrected",
};

float observe(observed what) {
  float* const inputs[] = {
      &quantities.bore, &quantities.stroke, &quantities.dome, &quantities.chamber,
      &quantities.pistonheight, &quantities.gasketid, &quantities.gasketthickness,
      &quantities.intakeclose, &quantities.rodlength};
  if (what == ocalccompression) return static_cast<float>(quantities.calccompression);
  if (what == ocalccorrected) return static_cast<float>(quantities.calccorrected);
  return *inputs[what];
}

struct expectation {
  observed what;
  float value;
};

std::ostream& operator<<(std::ostream& out, const std::vector<int>& clicks) {
  for (int id : clicks) out << id << ' ';
  return out;
}
std::ostream& operator<<(std::ostream& out, const std::vector<fieldentry>& entries) {
  for (const fieldentry& entry : entries) out << entry.id << "=\"" << entry.text << "\" ";
  return out;
}

// The form as WinMain leaves it (".030" thickness, "Zero" height), or a complete engine
// that passes every check: bore 3.875, stroke 4.000, empty dome field, 85 cc chamber,
// gasket 3.875 by .030, no cam timing.
enum class formstart { freshform, validengine };

class inputform : public testing::Test {
 protected:
  void SetUp() override {
    quantities = {};  // each test starts as the program's first press does
    useinmemorybackend();
    dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, ignoreeverything, 0);
    ASSERT_NE(dialog, nullptr);
    settext(idgasketthickness, ".030");
    click(idheightzero);
  }
  void TearDown() override {
    if (dialog != nullptr) DestroyWindow(dialog);
  }

  void click(int id) { ASSERT_TRUE(clickcontrol(GetDlgItem(dialog, id))) << "button " << id; }
  void settext(int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
  std::string fieldtext(int id) {
    char text[256];
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  void apply(const std::vector<int>& clicks, const std::vector<fieldentry>& entries) {
    for (int id : clicks) click(id);
    for (const fieldentry& entry : entries) settext(entry.id, entry.text);
  }
  void startfrom(formstart start) {
    if (start == formstart::validengine)
      apply({204, 304, iddomevolume, 505}, {{idgasketbore, "3.875"}});
  }
  int press() { return getoperatorinput(dialog); }
  // One press against its outcome: refused with this message (nullptr: every check
  // passes), then these values stored and these field texts shown.
  void expectpress(const char* message, const std::vector<expectation>& after,
                   const std::vector<fieldentry>& shown) {
    int status = press();
    if (message == nullptr) {
      EXPECT_EQ(status, 0) << "rejected with \"" << quantities.errormessagestring << "\"";
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_STREQ(quantities.errormessagestring, message);
    }
    for (const expectation& e : after)
      EXPECT_FLOAT_EQ(observe(e.what), e.value) << observednames[e.what];
    for (const fieldentry& entry : shown)
      EXPECT_EQ(fieldtext(entry.id), entry.text) << "field " << entry.id;
  }

  HWND dialog = nullptr;
};

// ---- One press on a given form --------------------------------------------------------

struct formcase {
  const char* name;
  formstart start;
  std::vector<int> clicks;          // buttons clicked, in order, after the start
  std::vector<fieldentry> entries;  // field texts written after the clicks
  const char* message;              // nullptr: every check passes
  std::vector<expectation> after;   // values after the press
  std::vector<fieldentry> shown;    // field texts after the press
};

std::ostream& operator<<(std::ostream& out, const formcase& c) {
  return out << c.name << (c.start == formstart::validengine ? " (valid engine" : " (fresh form")
             << ", clicks " << c.clicks << ", fields " << c.entries << ")";
}

constexpr formstart fresh = formstart::freshform;
constexpr formstart valid = formstart::validengine;
constexpr const char* passes = nullptr;

// clang-format off
const formcase formcases[] = {
    // The first failing check wins, in the order the form is read.
    {"nothingchosen", fresh, {}, {}, "You must specify a bore size", {}, {}},
    {"borebeforestroke", fresh, {idboreother, idstrokeother},
     {{idborefield, "0"}, {idstrokefield, "9"}}, "Invalid bore size", {}, {}},
    {"strokebeforedome", valid, {idstrokeother}, {{idstrokefield, "9"}, {iddomefield, "500"}},
     "Invalid stroke length", {}, {}},
    {"domebeforechamber", valid, {idchamberother}, {{iddomefield, "500"}, {idchamberfield, "5"}},
     "Invalid dome volume", {}, {}},
    {"chamberbeforeheight", valid, {idchamberother, idheightbelow},
     {{idchamberfield, "5"}, {idheightbelowfield, "0.5"}}, "Invalid chamber volume", {}, {}},
    {"heightbeforegasket", valid, {idheightbelow},
     {{idheightbelowfield, "0.5"}, {idgasketbore, "9"}}, "Invalid piston height 0.50", {}, {}},
    {"gasketborebeforethickness", valid, {}, {{idgasketbore, "9"}, {idgasketthickness, "1"}},
     "Invalid gasket bore size", {}, {}},
    {"thicknessbeforeintake", valid, {}, {{idgasketthickness, "1"}, {idintakeclose, "5"}},
     "Invalid gasket thickness", {}, {}},
    {"intakebeforerod", valid, {}, {{idintakeclose, "5"}, {idrodlength, "99"}},
     "Invalid intake close timing", {}, {}},

    // The fresh form: the bore is written into the empty gasket field before the stroke
    // is looked at, and stays there when the stroke is missing.
    {"freshstrokemissing", fresh, {idboreother}, {{idborefield, "3.7"}},
     "You must specify a stroke length", {{obore, 3.7f}, {ogasketid, 0.0f}},
     {{idgasketbore, "3.700"}}},
    {"freshdisplacementonly", fresh, {204, 304}, {}, passes,
     {{obore, 3.875f}, {ostroke, 4.0f}, {ogasketid, 3.875f}, {ogasketthickness, 0.030f},
      {ocalccompression, 0}, {ocalccorrected, 0}},
     {{idgasketbore, "3.875"}}},
    {"validengine", valid, {}, {}, passes,
     {{obore, 3.875f}, {ostroke, 4.0f}, {odome, 0.0f}, {ochamber, 85.0f},
      {opistonheight, 0.0f}, {ogasketid, 3.875f}, {ogasketthickness, 0.030f},
      {ointakeclose, 0.0f}, {orodlength, 0.0f}, {ocalccompression, 1}, {ocalccorrected, 0}},
     {}},

    // Bore "Other:" and how its field is read.
    {"boresix", valid, {idboreother}, {{idborefield, "6"}}, passes, {{obore, 6.0f}}, {}},
    {"borezero", valid, {idboreother}, {{idborefield, "0"}}, "Invalid bore size", {}, {}},
    {"borejustoversix", valid, {idboreother}, {{idborefield, "6.01"}}, "Invalid bore size",
     {}, {}},
    {"borenegative", valid, {idboreother}, {{idborefield, "-3.875"}}, "Invalid bore size",
     {}, {}},
    {"boreempty", valid, {idboreother}, {}, "Invalid bore size", {{obore, 0.0f}}, {}},
    {"boretoolarge", valid, {idboreother}, {{idborefield, "1e39"}}, "Invalid bore size",
     {}, {}},
    {"boreinfinityword", valid, {idboreother}, {{idborefield, "inf"}}, "Invalid bore size",
     {{obore, 0.0f}}, {}},
    {"borenotanumber", valid, {idboreother}, {{idborefield, "nan"}}, "Invalid bore size",
     {{obore, 0.0f}}, {}},
    {"borehex", valid, {idboreother}, {{idborefield, "0x10"}}, "Invalid bore size",
     {{obore, 0.0f}}, {}},
    {"boretrailingletters", valid, {idboreother}, {{idborefield, "3.875abc"}}, passes,
     {{obore, 3.875f}}, {}},
    // Only the first 19 characters are read: "   0000000000000004" of "...4.5".
    {"borelongtext", valid, {idboreother}, {{idborefield, "   0000000000000004.5"}}, passes,
     {{obore, 4.0f}}, {}},

    // Stroke "Other:".
    {"strokesix", valid, {idstrokeother}, {{idstrokefield, "6"}}, passes, {{ostroke, 6.0f}},
     {}},
    {"strokezero", valid, {idstrokeother}, {{idstrokefield, "0"}}, "Invalid stroke length",
     {}, {}},
    {"strokejustoversix", valid, {idstrokeother}, {{idstrokefield, "6.01"}},
     "Invalid stroke length", {}, {}},
    {"strokeexponentwithoutdigits", valid, {idstrokeother}, {{idstrokefield, "4e"}}, passes,
     {{ostroke, 4.0f}}, {}},
    {"strokelonesign", valid, {idstrokeother}, {{idstrokefield, "+"}}, "Invalid stroke length",
     {{ostroke, 0.0f}}, {}},

    // Dome volume typed.
    {"domehundred", valid, {}, {{iddomefield, "100"}}, passes, {{odome, 100.0f}}, {}},
    {"domejustoverhundred", valid, {}, {{iddomefield, "100.01"}}, "Invalid dome volume",
     {}, {}},
    {"domeminushundred", valid, {}, {{iddomefield, "-100"}}, "Invalid dome volume", {}, {}},
    {"dishblanksandsign", valid, {}, {{iddomefield, "  -.5"}}, passes, {{odome, -0.5f}}, {}},

    // Dome from the volume measured one inch down: 193.2566 cc of bore less the measure.
    {"inchdown", valid, {idinchdownvolume}, {{idinchdownfield, "150"}}, passes,
     {{odome, 43.256649f}, {ocalccompression, 1}}, {}},
    {"inchdownjustunderhundred", valid, {idinchdownvolume}, {{idinchdownfield, "93.26"}},
     passes, {}, {}},
    {"inchdownjustoverhundred", valid, {idinchdownvolume}, {{idinchdownfield, "93.25"}},
     "Invalid 1 down volume", {}, {}},
    {"inchdownjustaboveminushundred", valid, {idinchdownvolume}, {{idinchdownfield, "293.25"}},
     passes, {}, {}},
    {"inchdownjustbelowminushundred", valid, {idinchdownvolume}, {{idinchdownfield, "293.26"}},
     "Invalid 1 down volume", {}, {}},
    // The single-precision measure nearest to a whole inch of the 3.5625 bore leaves a dome
    // under 1e-8 cc, whose bits show any change in the order or precision of the arithmetic.
    {"inchdownfinecut", valid, {202, idinchdownvolume}, {{idinchdownfield, "163.343094"}},
     passes, {{odome, 0x1.433ep-27f}}, {}},

    // A missing dome or chamber option means displacement alone, yet the height, gasket
    // and thickness are still checked.
    {"nodomeoption", fresh, {204, 304, 505}, {}, passes, {{ocalccompression, 0}}, {}},
    {"nochamberoption", fresh, {204, 304, iddomevolume}, {}, passes, {{ocalccompression, 0}},
     {}},
    {"nodomeoptionheightchecked", fresh, {204, 304, idheightbelow},
     {{idheightbelowfield, "0.5"}}, "Invalid piston height 0.50", {{ocalccompression, 0}}, {}},

    // Chamber "Other:".
    {"chamber200", valid, {idchamberother}, {{idchamberfield, "200"}}, passes,
     {{ochamber, 200.0f}}, {}},
    {"chamberjustover200", valid, {idchamberother}, {{idchamberfield, "200.01"}},
     "Invalid chamber volume", {}, {}},
    {"chamber10", valid, {idchamberother}, {{idchamberfield, "10"}}, "Invalid chamber volume",
     {}, {}},
    {"chamberjustover10", valid, {idchamberother}, {{idchamberfield, "10.01"}}, passes, {}, {}},
    {"chambertoolarge", valid, {idchamberother}, {{idchamberfield, "1e39"}},
     "Invalid chamber volume", {}, {}},

    // Piston height: the float 0.3 lies just above the double limit 0.3.
    {"below029", valid, {idheightbelow}, {{idheightbelowfield, "0.29"}}, passes,
     {{opistonheight, 0.29f}}, {}},
    {"above029", valid, {idheightabove}, {{idheightabovefield, "0.29"}}, passes,
     {{opistonheight, -0.29f}}, {}},
    {"below03", valid, {idheightbelow}, {{idheightbelowfield, "0.3"}},
     "Invalid piston height 0.30", {}, {}},
    {"above03", valid, {idheightabove}, {{idheightabovefield, "0.3"}},
     "Invalid piston height -0.30", {}, {}},
    {"belowtoolarge", valid, {idheightbelow}, {{idheightbelowfield, "1e39"}},
     "Invalid piston height inf", {}, {}},

    // Gasket bore, with the 3.875 bore: no more than half an inch over it.
    {"gasketjustwithin", valid, {}, {{idgasketbore, "4.375"}}, passes, {{ogasketid, 4.375f}},
     {}},
    {"gasketjustover", valid, {}, {{idgasketbore, "4.38"}}, "Invalid gasket bore size", {}, {}},
    {"gasketbelowboreraised", valid, {}, {{idgasketbore, "3.5"}}, passes, {{ogasketid, 3.875f}},
     {{idgasketbore, "3.875"}}},
    {"gasketemptyraised", valid, {}, {{idgasketbore, ""}}, passes, {{ogasketid, 3.875f}},
     {{idgasketbore, "3.875"}}},
    {"gasketwritebacktieawayfromzero", valid, {202}, {{idgasketbore, "3.5"}}, passes,
     {{ogasketid, 3.563f}}, {{idgasketbore, "3.563"}}},
    {"gasketminusinfinityraised", valid, {}, {{idgasketbore, "-1e39"}}, passes,
     {{ogasketid, 3.875f}}, {{idgasketbore, "3.875"}}},
    {"gasketinfinity", valid, {}, {{idgasketbore, "1e39"}}, "Invalid gasket bore size", {}, {}},
    {"gasketwritebackvisibleafterfailure", valid, {},
     {{idgasketbore, "3"}, {idgasketthickness, "0.5"}}, "Invalid gasket thickness",
     {{ogasketid, 3.875f}}, {{idgasketbore, "3.875"}}},

    // Gasket thickness: the float 0.1 lies just above the double limit 0.1.
    {"thickness009", valid, {}, {{idgasketthickness, "0.09"}}, passes,
     {{ogasketthickness, 0.09f}}, {}},
    {"thickness01", valid, {}, {{idgasketthickness, "0.1"}}, "Invalid gasket thickness",
     {}, {}},
    {"thicknesszero", valid, {}, {{idgasketthickness, "0"}}, passes,
     {{ogasketthickness, 0.0f}}, {}},
    {"thicknessnegative", valid, {}, {{idgasketthickness, "-0.001"}},
     "Invalid gasket thickness", {}, {}},

    // Intake closing, with a rod that fits the 4.000 stroke. The corrected-ratio flag starts
    // the run at 1; a failed cam timing check leaves it at 0.
    {"intake10", valid, {}, {{idintakeclose, "10"}, {idrodlength, "8"}}, passes,
     {{ointakeclose, 10.0f}, {ocalccorrected, 1}}, {}},
    {"intake90", valid, {}, {{idintakeclose, "90"}, {idrodlength, "8"}}, passes,
     {{ointakeclose, 90.0f}, {ocalccorrected, 1}}, {}},
    {"intake99", valid, {}, {{idintakeclose, "9.9"}}, "Invalid intake close timing",
     {{ocalccorrected, 0}}, {}},
    {"intake901", valid, {}, {{idintakeclose, "90.1"}}, "Invalid intake close timing", {}, {}},
    {"intakezero", valid, {}, {{idintakeclose, "0"}, {idrodlength, "99"}}, passes,
     {{ointakeclose, 0.0f}, {ocalccorrected, 0}}, {}},
    {"intakeexponentwithoutdigits", valid, {}, {{idintakeclose, "1e"}},
     "Invalid intake close timing", {{ointakeclose, 1.0f}}, {}},

    // Rod length, between one and three strokes.
    {"rodonestroke", valid, {}, {{idintakeclose, "30"}, {idrodlength, "4"}}, passes,
     {{orodlength, 4.0f}, {ocalccorrected, 1}}, {}},
    {"rodthreestrokes", valid, {}, {{idintakeclose, "30"}, {idrodlength, "12"}}, passes,
     {{orodlength, 12.0f}, {ocalccorrected, 1}}, {}},
    {"rodjustundershort", valid, {}, {{idintakeclose, "30"}, {idrodlength, "3.99"}},
     "Invalid Connecting Rod Length", {}, {}},
    {"rodjustoverlong", valid, {}, {{idintakeclose, "30"}, {idrodlength, "12.1"}},
     "Invalid Connecting Rod Length", {{ocalccorrected, 0}}, {}},
    {"rodempty", valid, {}, {{idintakeclose, "30"}}, passes,
     {{orodlength, 0.0f}, {ocalccorrected, 0}, {ocalccompression, 1}}, {}},
    // The 3.600 stroke is the float just below 3.6; three of it fall short of the float 10.8.
    {"rodonshortstrokepreset", valid, {301}, {{idintakeclose, "30"}, {idrodlength, "3.6"}},
     passes, {{ocalccorrected, 1}}, {}},
    {"rodthreeshortstrokes", valid, {301}, {{idintakeclose, "30"}, {idrodlength, "10.8"}},
     "Invalid Connecting Rod Length", {}, {}},

    // What a field's text is: blank (empty or blanks only); a number, perhaps with a unit
    // after it; or not a number, which a rest holding a digit makes too ("3,875" is no 3).
    // Blank and not a number, field by field; the bore, stroke, chamber and one-inch-down
    // fields give their out-of-range message for both.
    {"boreblanks", valid, {idboreother}, {{idborefield, "   "}}, "Invalid bore size", {}, {}},
    {"borecomma", valid, {idboreother}, {{idborefield, "3,875"}}, "Invalid bore size", {}, {}},
    {"boresecondpoint", valid, {idboreother}, {{idborefield, "3.8.75"}}, "Invalid bore size",
     {}, {}},
    {"borehexdigits", valid, {idboreother}, {{idborefield, "4.0x1"}}, "Invalid bore size", {},
     {}},
    {"borewithunit", valid, {idboreother}, {{idborefield, "3.875in"}}, passes,
     {{obore, 3.875f}}, {}},
    {"borewithspacedunit", valid, {idboreother}, {{idborefield, " 3.875 in"}}, passes,
     {{obore, 3.875f}}, {}},
    {"strokeblank", valid, {idstrokeother}, {{idstrokefield, ""}}, "Invalid stroke length",
     {}, {}},
    {"strokecomma", valid, {idstrokeother}, {{idstrokefield, "4,25"}}, "Invalid stroke length",
     {}, {}},
    {"strokelonepoint", valid, {idstrokeother}, {{idstrokefield, "."}},
     "Invalid stroke length", {}, {}},
    {"chamberblank", valid, {idchamberother}, {}, "Invalid chamber volume", {}, {}},
    {"chamberletters", valid, {idchamberother}, {{idchamberfield, "x"}},
     "Invalid chamber volume", {}, {}},
    {"chambercomma", valid, {idchamberother}, {{idchamberfield, "85,9"}},
     "Invalid chamber volume", {}, {}},
    {"chamberwithunit", valid, {idchamberother}, {{idchamberfield, "85cc"}}, passes,
     {{ochamber, 85.0f}}, {}},
    {"inchdownblank", valid, {idinchdownvolume}, {}, "Invalid 1 down volume", {}, {}},
    {"inchdownletters", valid, {idinchdownvolume}, {{idinchdownfield, "o150"}},
     "Invalid 1 down volume", {}, {}},
    {"inchdownwithunit", valid, {idinchdownvolume}, {{idinchdownfield, "150 cc"}}, passes,
     {{odome, 43.256649f}}, {}},
    // The dome field: blank is a flat top, blanks too; anything else must be a number.
    {"domeblanksflattop", valid, {}, {{iddomefield, "  "}}, passes, {{odome, 0.0f}}, {}},
    {"domeletters", valid, {}, {{iddomefield, "x"}}, "Invalid dome volume", {}, {}},
    {"domecomma", valid, {}, {{iddomefield, "5,5"}}, "Invalid dome volume", {}, {}},
    {"domeinfinityword", valid, {}, {{iddomefield, "inf"}}, "Invalid dome volume", {}, {}},
    {"domewithunit", valid, {}, {{iddomefield, "5cc"}}, passes, {{odome, 5.0f}}, {}},
    // The piston height fields: a message without a figure, for no height was read.
    {"belowblank", valid, {idheightbelow}, {}, "Invalid piston height", {}, {}},
    {"belowletters", valid, {idheightbelow}, {{idheightbelowfield, "o.030"}},
     "Invalid piston height", {}, {}},
    {"aboveblank", valid, {idheightabove}, {}, "Invalid piston height", {}, {}},
    {"abovecomma", valid, {idheightabove}, {{idheightabovefield, "0,01"}},
     "Invalid piston height", {}, {}},
    {"abovewithunit", valid, {idheightabove}, {{idheightabovefield, ".010in"}}, passes,
     {{opistonheight, -0.01f}}, {}},
    // The gasket bore: blank is the bore, written in and used; not a number is not written
    // over and is refused at the second look, after the stroke and the height.
    {"gasketblanksraised", valid, {}, {{idgasketbore, "  "}}, passes, {{ogasketid, 3.875f}},
     {{idgasketbore, "3.875"}}},
    {"gasketletterskept", valid, {}, {{idgasketbore, "x"}}, "Invalid gasket bore size", {},
     {{idgasketbore, "x"}}},
    {"gasketcommakept", valid, {}, {{idgasketbore, "3,9"}}, "Invalid gasket bore size", {},
     {{idgasketbore, "3,9"}}},
    {"gasketlettersafterstroke", fresh, {204}, {{idgasketbore, "x"}},
     "You must specify a stroke length", {}, {{idgasketbore, "x"}}},
    {"gasketlettersafterheight", valid, {idheightbelow},
     {{idgasketbore, "x"}, {idheightbelowfield, "0.5"}}, "Invalid piston height 0.50", {},
     {{idgasketbore, "x"}}},
    {"gasketwithunit", valid, {}, {{idgasketbore, "3.9 in"}}, passes, {{ogasketid, 3.9f}},
     {{idgasketbore, "3.9 in"}}},
    // The gasket thickness: blank and not a number alike; a first press has no thickness
    // to fall back on.
    {"thicknessblank", valid, {}, {{idgasketthickness, ""}}, "Invalid gasket thickness", {},
     {}},
    {"thicknessletters", valid, {}, {{idgasketthickness, "abc"}}, "Invalid gasket thickness",
     {}, {}},
    {"thicknesswithunit", valid, {}, {{idgasketthickness, ".030in"}}, passes,
     {{ogasketthickness, 0.030f}}, {}},
    // The intake closing: blank (blanks too) is no corrected ratio; not a number is refused.
    {"intakeblanks", valid, {}, {{idintakeclose, "  "}, {idrodlength, "99"}}, passes,
     {{ointakeclose, 0.0f}, {ocalccorrected, 0}}, {}},
    {"intakelonesign", valid, {}, {{idintakeclose, "+"}}, "Invalid intake close timing",
     {{ocalccorrected, 0}}, {}},
    {"intakeletters", valid, {}, {{idintakeclose, "abc"}}, "Invalid intake close timing",
     {{ocalccorrected, 0}}, {}},
    {"intakecomma", valid, {}, {{idintakeclose, "30,5"}, {idrodlength, "8"}},
     "Invalid intake close timing", {}, {}},
    {"intakedegreesign", valid, {}, {{idintakeclose, "30\xb0"}, {idrodlength, "8"}}, passes,
     {{ointakeclose, 30.0f}, {ocalccorrected, 1}}, {}},
    // The rod length, read only after a closing: blank stops after the static ratio.
    {"rodblanks", valid, {}, {{idintakeclose, "30"}, {idrodlength, "   "}}, passes,
     {{orodlength, 0.0f}, {ocalccorrected, 0}}, {}},
    {"rodlonepoint", valid, {}, {{idintakeclose, "30"}, {idrodlength, "."}},
     "Invalid Connecting Rod Length", {{ocalccorrected, 0}}, {}},
    {"rodcomma", valid, {}, {{idintakeclose, "30"}, {idrodlength, "7,44"}},
     "Invalid Connecting Rod Length", {}, {}},
    {"rodwithunit", valid, {}, {{idintakeclose, "30"}, {idrodlength, "7.440 in"}}, passes,
     {{orodlength, 7.44f}, {ocalccorrected, 1}}, {}},
    {"rodlettersnotread", valid, {}, {{idintakeclose, ""}, {idrodlength, "x"}}, passes,
     {{ocalccorrected, 0}}, {}},
};
// clang-format on

class formcasetest : public inputform, public testing::WithParamInterface<formcase> {};

TEST_P(formcasetest, readsorrejectstheform) {
  const formcase& c = GetParam();
  startfrom(c.start);
  apply(c.clicks, c.entries);
  expectpress(c.message, c.after, c.shown);
}

INSTANTIATE_TEST_SUITE_P(form, formcasetest, testing::ValuesIn(formcases),
                         [](const testing::TestParamInfo<formcase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Nothing from an earlier press ------------------------------------------------------
// A press that stored a value, then the field emptied or spoiled: the later press is that
// of the form as it now stands, however often it is repeated, never the stored value.

struct laterpresscase {
  const char* name;
  std::vector<int> clicks;
  std::vector<fieldentry> first;  // the press that stores a value
  std::vector<fieldentry> later;  // then the field is blank or holds no number
  const char* message;            // of every later press; nullptr: it passes
  std::vector<expectation> after;
  std::vector<fieldentry> shown;
};

std::ostream& operator<<(std::ostream& out, const laterpresscase& c) {
  return out << c.name << " (clicks " << c.clicks << ", first " << c.first << ", then " << c.later
             << ")";
}

// clang-format off
const laterpresscase laterpresscases[] = {
    {"boreemptied", {idboreother}, {{idborefield, "4.000"}}, {{idborefield, ""}},
     "Invalid bore size", {}, {}},
    {"borecomma", {idboreother}, {{idborefield, "4.000"}}, {{idborefield, "3,875"}},
     "Invalid bore size", {}, {}},
    {"strokeemptied", {idstrokeother}, {{idstrokefield, "4.1"}}, {{idstrokefield, ""}},
     "Invalid stroke length", {}, {}},
    {"chamberletters", {idchamberother}, {{idchamberfield, "62"}}, {{idchamberfield, "x"}},
     "Invalid chamber volume", {}, {}},
    {"domeblanks", {iddomevolume}, {{iddomefield, "20"}}, {{iddomefield, "  "}}, passes,
     {{odome, 0.0f}}, {}},
    {"domeletters", {iddomevolume}, {{iddomefield, "20"}}, {{iddomefield, "x"}},
     "Invalid dome volume", {}, {}},
    {"inchdownemptied", {idinchdownvolume}, {{idinchdownfield, "150"}},
     {{idinchdownfield, ""}}, "Invalid 1 down volume", {}, {}},
    {"inchdownblanks", {idinchdownvolume}, {{idinchdownfield, "150"}},
     {{idinchdownfield, "   "}}, "Invalid 1 down volume", {}, {}},
    {"belowdeckemptied", {idheightbelow}, {{idheightbelowfield, "0.1"}},
     {{idheightbelowfield, ""}}, "Invalid piston height", {}, {}},
    {"abovedeckletters", {idheightabove}, {{idheightabovefield, "0.1"}},
     {{idheightabovefield, "x"}}, "Invalid piston height", {}, {}},
    {"abovedeckoutofrangeemptied", {idheightabove}, {{idheightabovefield, "0.5"}},
     {{idheightabovefield, ""}}, "Invalid piston height", {}, {}},
    // A gasket bore over the bore, then the field emptied: the bore, written in again.
    {"gasketboreemptied", {}, {{idgasketbore, "3.9"}}, {{idgasketbore, ""}}, passes,
     {{ogasketid, 3.875f}}, {{idgasketbore, "3.875"}}},
    {"gasketboreletters", {}, {{idgasketbore, "3.9"}}, {{idgasketbore, "x"}},
     "Invalid gasket bore size", {}, {{idgasketbore, "x"}}},
    {"thicknessletters", {}, {{idgasketthickness, ".080"}}, {{idgasketthickness, "abc"}},
     "Invalid gasket thickness", {}, {}},
    {"thicknessemptied", {}, {{idgasketthickness, ".080"}}, {{idgasketthickness, ""}},
     "Invalid gasket thickness", {}, {}},
    {"intakeletters", {}, {{idintakeclose, "30"}, {idrodlength, "7.44"}},
     {{idintakeclose, "abc"}}, "Invalid intake close timing", {{ocalccorrected, 0}}, {}},
    {"rodletters", {}, {{idintakeclose, "30"}, {idrodlength, "7.44"}}, {{idrodlength, "x"}},
     "Invalid Connecting Rod Length", {{ocalccorrected, 0}}, {}},
    {"rodemptied", {}, {{idintakeclose, "30"}, {idrodlength, "7.44"}}, {{idrodlength, ""}},
     passes, {{orodlength, 0.0f}, {ocalccorrected, 0}}, {}},
};
// clang-format on

class laterpresstest : public inputform, public testing::WithParamInterface<laterpresscase> {};

TEST_P(laterpresstest, takesnothingfromtheearlierpress) {
  const laterpresscase& c = GetParam();
  startfrom(formstart::validengine);
  apply(c.clicks, c.first);
  press();  // it stores the value, also when its own check refuses it

  apply({}, c.later);
  enginequantities second;
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE(again == 0 ? "second press" : "third press");
    expectpress(c.message, c.after, c.shown);
    // From the second press on the form is the same, and so is every quantity and text.
    if (again == 0)
      second = quantities;
    else
      EXPECT_TRUE(quantities == second);
  }
}

INSTANTIATE_TEST_SUITE_P(form, laterpresstest, testing::ValuesIn(laterpresscases),
                         [](const testing::TestParamInfo<laterpresscase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Across presses -----------------------------------------------------------------------

using acrosspresses = inputform;

// A piston height group with no button chosen (a build written by hand can leave it so)
// is a flush piston, as on a new form, not the height of the press before.
TEST_F(acrosspresses, noheightbuttonisaflushpiston) {
  startfrom(formstart::validengine);
  apply({idheightabove}, {{idheightabovefield, "0.1"}});
  ASSERT_EQ(press(), 0) << quantities.errormessagestring;
  ASSERT_EQ(quantities.pistonheight, -0.1f);
  CheckRadioButton(dialog, idheightzero, idheightabove, 0);
  ASSERT_EQ(IsDlgButtonChecked(dialog, idheightabove), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(press(), 0) << quantities.errormessagestring;
  EXPECT_EQ(quantities.pistonheight, 0.0f);
}

// The emptied gasket bore field is the bore on every press, also after a wider one.
TEST_F(acrosspresses, emptiedgasketfieldisrefilledwiththebore) {
  startfrom(formstart::validengine);
  settext(idgasketbore, "3.9");
  ASSERT_EQ(press(), 0);
  settext(idgasketbore, "");
  click(idboreother);
  settext(idborefield, "3.5625");
  EXPECT_EQ(press(), 0) << quantities.errormessagestring;
  EXPECT_EQ(fieldtext(idgasketbore), "3.563");
  EXPECT_EQ(quantities.gasketid, 3.563f);
}

TEST_F(acrosspresses, rodisreadonlywithanintakeclosing) {
  startfrom(formstart::validengine);
  apply({}, {{idintakeclose, "30"}, {idrodlength, "7.44"}});
  ASSERT_EQ(press(), 0);
  EXPECT_EQ(quantities.rodlength, 7.44f);

  // Without an intake closing the rod field is neither read nor checked.
  apply({}, {{idintakeclose, ""}, {idrodlength, "99"}});
  ASSERT_EQ(press(), 0) << quantities.errormessagestring;
  EXPECT_EQ(quantities.calccorrected, 0);

  // With an intake closing but an empty rod field, the rod is 0 and not kept.
  apply({}, {{idintakeclose, "30"}, {idrodlength, ""}});
  ASSERT_EQ(press(), 0);
  EXPECT_EQ(quantities.rodlength, 0.0f);
  EXPECT_EQ(quantities.calccorrected, 0);
}

}  // namespace
