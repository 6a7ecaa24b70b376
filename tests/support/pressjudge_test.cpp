// The judge of the random sessions must itself tell a sound box from a faulty one: each
// case spoils one thing about a real press's box (or its state) and names the fault.
#include "tests/support/pressjudge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>

#include "engine/calculation.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "user32/backend.h"

namespace {

// A typical engine, all five lines: 3.875 bore, 4.250 stroke, flat top, 85 cc, flush
// piston, 3.875 by .030 gasket, intake closing 30, rod 7.44.
void typicalengine() {
  // Clears whatever an earlier case left in the shared engine, such as an infinite rod length or a
  // cleared flag, so that every test starts from the same figures. The fields not named below keep
  // their initial values.
  quantities = {};
  quantities.bore = 3.875f, quantities.stroke = 4.25f, quantities.chamber = 85.0f;
  quantities.gasketid = 3.875f, quantities.gasketthickness = 0.03f;
  quantities.intakeclose = 30.0f, quantities.rodlength = 7.44f;
}

// One way to spoil a sound box. The function is a plain pointer, so its lambda can capture
// nothing: it works on the box and snapshot it is handed and reaches the live engine through the
// global quantities.
struct judgecase {
  const char* name;
  // Changes the box, or the state before or after the press, from a sound results box.
  void (*spoil)(shownmessagebox* box, presssnapshot* before);
  const char* fault;  // a part of the fault expected; "" for a sound box
};

// GoogleTest prints a parameter through this operator when a case fails; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const judgecase& c) {
  return out << c.name;
}

// Puts figure in place of the static ratio shown.
void setstaticratio(shownmessagebox* box, const char* figure) {
  // The label is 27 characters long, so start is the first character of the figure. The
  // replacement ends before the next colon, which leaves the rest of the line as it was.
  std::size_t start = box->text.find("Static Compression Ratio = ") + 27;
  box->text.replace(start, box->text.find(':', start) - start, figure);
}

// Leaves the owner and the engine alone, so a case whose message shows a stored figure must set
// that quantity as well.
void seterror(shownmessagebox* box, const char* text) {
  box->caption = "Error";
  box->type = MB_ICONERROR;
  box->text = text;
}

const judgecase judgecases[] = {
    // Sound boxes.
    {"results", [](shownmessagebox*, presssnapshot*) {}, ""},
    {"inputerror",
     [](shownmessagebox* b, presssnapshot*) { seterror(b, "Invalid gasket thickness"); }, ""},
    {"heighterror",
     [](shownmessagebox* b, presssnapshot*) {
       // The height goes into the live engine only, so it differs from the snapshot. The row
       // expects no fault all the same: a press refused for its piston height has already stored
       // that height.
       quantities.pistonheight = -0.35f;
       seterror(b, "Invalid piston height -0.35");
     },
     ""},
    {"clearanceerror",
     [](shownmessagebox* b, presssnapshot*) { seterror(b, "Invalid clearance volume -2.10cc"); },
     ""},
    {"about",
     [](shownmessagebox* b, presssnapshot*) {
       *b = {nullptr, "About ...", "Engine Compression Calculator V" COMPCALC_VERSION "\nnotice",
             MB_ICONINFORMATION};
     },
     ""},
    {"creationfailure",
     [](shownmessagebox* b, presssnapshot*) {
       *b = {nullptr, "ERROR", "Window creation failed", MB_ICONERROR};
     },
     ""},
    // Captions and box types.
    {"unknowncaption", [](shownmessagebox* b, presssnapshot*) { b->caption = "Results"; },
     "captioned"},
    {"resultswithicon", [](shownmessagebox* b, presssnapshot*) { b->type = MB_ICONERROR; },
     "plain OK"},
    {"errorwithouticon",
     [](shownmessagebox* b, presssnapshot*) {
       // Caption and text are those of a sound error box, so the missing icon is the one thing
       // left to fault.
       seterror(b, "Invalid bore size");
       b->type = MB_OK;
     },
     "error icon"},
    // Results texts.
    {"infiniteratio", [](shownmessagebox* b, presssnapshot*) { setstaticratio(b, "inf"); },
     "not in its format"},
    {"onespacetwin",
     [](shownmessagebox* b, presssnapshot*) {
       // Seven characters, the word and its three spaces, become the word and one space. The
       // figures stay right, so only the spacing can be faulted.
       b->text.replace(b->text.find("Twin   "), 7, "Twin ");
     },
     "not in its format"},
    {"threelinesforfive",
     [](shownmessagebox* b, presssnapshot*) { b->text.resize(b->text.find("\nCorrected")); },
     "flags ask for 5"},
    {"trailinglinefeed", [](shownmessagebox* b, presssnapshot*) { b->text += "\n"; }, "lines"},
    {"figurenotstored",
     [](shownmessagebox*, presssnapshot*) { quantities.cubicinches += 1.0f; },
     "does not show the stored"},
    {"ratiobelowone",
     [](shownmessagebox* b, presssnapshot*) {
       // The stored ratio and the one shown are lowered together. If only the text changed, the
       // box would be faulted for not showing the stored figure, and the lower limit would go
       // untested.
       quantities.compressionratio = 0.95f;
       setstaticratio(b, "0.95");
     },
     "not above 1"},
    {"threelineschangedcorrected",
     [](shownmessagebox* b, presssnapshot* before) {
       // With the flag at 0 and the text cut before its corrected lines, three lines are what the
       // judge should expect, so the line count raises no fault.
       quantities.calccorrected = 0;
       b->text.resize(b->text.find("\nCorrected"));
       // Altering the snapshot stands for a press that changed the value: the judge compares then
       // with now, and the live engine still agrees with the box.
       before->quantities.correctedcompression = 1.5f;
     },
     "correctedcompression changed"},
    // A quantity an earlier press refused stays as it was read; only results worked out
    // from it must be finite.
    {"stalerodlengthunused",
     [](shownmessagebox* b, presssnapshot* before) {
       quantities.calccorrected = 0;
       // Both sides get the infinity, which compares equal to itself, so the rod length does not
       // count as changed by the press.
       quantities.rodlength = before->quantities.rodlength = HUGE_VALF;
       b->text.resize(b->text.find("\nCorrected"));
     },
     ""},
    {"infiniterodlengthused",
     [](shownmessagebox*, presssnapshot* before) {
       // The flag and all five lines stay here, so the rod length does enter the results shown,
       // and its infinity must be reported.
       quantities.rodlength = before->quantities.rodlength = HUGE_VALF;
     },
     "non-finite rodlength"},
    {"infinitechamberused",
     [](shownmessagebox* b, presssnapshot* before) {
       // Dropping the corrected lines excuses an infinite rod length but not an infinite chamber,
       // because the static ratio still shown is worked out from the chamber.
       quantities.calccorrected = 0;
       quantities.chamber = before->quantities.chamber = HUGE_VALF;
       b->text.resize(b->text.find("\nCorrected"));
     },
     "non-finite chamber"},
    // Error texts and what a failed press must leave alone.
    {"unknownmessage",
     [](shownmessagebox* b, presssnapshot*) { seterror(b, "Invalid bore size "); }, "not one of"},
    {"heightonedecimal",
     [](shownmessagebox* b, presssnapshot*) {
       // The message needs two decimals, as in 0.35. One decimal must be refused as a format fault
       // before any comparison with the stored height.
       quantities.pistonheight = 0.35f;
       seterror(b, "Invalid piston height 0.3");
     },
     "without a figure"},
    {"heightnotstored",
     [](shownmessagebox* b, presssnapshot*) {
       // The figure is well formed this time, so the judge has to compare 0.40 with the stored
       // 0.35 to find the fault.
       quantities.pistonheight = 0.35f;
       seterror(b, "Invalid piston height 0.40");
     },
     "does not show"},
    {"positiveclearance",
     [](shownmessagebox* b, presssnapshot*) { seterror(b, "Invalid clearance volume 1.00cc"); },
     "positive clearance"},
    {"clearancechangedratio",
     [](shownmessagebox* b, presssnapshot* before) {
       // A clearance of exactly 0.00 is a proper refusal, unlike the 1.00 of the row above, so the
       // changed ratio is the only fault.
       seterror(b, "Invalid clearance volume 0.00cc");
       before->quantities.compressionratio = 2.0f;
     },
     "compressionratio changed"},
    {"borefailurechangedstroke",
     [](shownmessagebox* b, presssnapshot* before) {
       // A press refused at the bore has not yet reached the stroke, so a stroke of 3.6 before and
       // 4.25 now cannot be its doing.
       seterror(b, "Invalid bore size");
       before->quantities.stroke = 3.6f;
     },
     "stroke changed"},
    {"inputerrorchangedresults",
     [](shownmessagebox* b, presssnapshot* before) {
       // Even a press refused at the rod length ends before the results are worked out, so the
       // displacement must still be the earlier one.
       seterror(b, "Invalid Connecting Rod Length");
       before->quantities.cubicinches = 1.0f;
     },
     "cubicinches changed"},
    {"aboutchangedflag",
     [](shownmessagebox* b, presssnapshot* before) {
       *b = {nullptr, "About ...", "Engine Compression Calculator V" COMPCALC_VERSION, MB_ICONINFORMATION};
       before->quantities.calccorrected = 0;
     },
     "calccorrected changed"},
    {"aboutchangedtext",
     [](shownmessagebox* b, presssnapshot* before) {
       *b = {nullptr, "About ...", "Engine Compression Calculator V" COMPCALC_VERSION, MB_ICONINFORMATION};
       // Changes a text and no number, to show that the judge compares the engine's strings too.
       before->quantities.holdingstring[0] = '9';
     },
     "About changed the engine quantities"},
    {"creationfailuretext",
     [](shownmessagebox* b, presssnapshot*) {
       *b = {nullptr, "ERROR", "Window creation failed: no memory", MB_ICONERROR};
     },
     "not the creation failure"},
    {"aboutwithoutversion",
     [](shownmessagebox* b, presssnapshot*) {
       *b = {nullptr, "About ...", "Engine Compression Calculator", MB_ICONINFORMATION};
       // The title is whole, so only the version can be at fault. The case needs COMPCALC_VERSION
       // to be something other than 1.0.
       b->text += " V1.0";
     },
     "title and version"},
};

class judgeboxes : public testing::TestWithParam<judgecase> {};

// The calculation must come first, since it writes the results and the text the box shows. The
// snapshot is taken next, while nothing has changed, and only then is the case spoiled. With no
// dialog the form part is empty, so the engine alone is compared.
TEST_P(judgeboxes, namesthefault) {
  typicalengine();
  ASSERT_EQ(calculatecompression(nullptr), 0);
  // As if the press had changed nothing: each case spoils what it is about.
  presssnapshot before = snapshotpress(nullptr);
  shownmessagebox box{nullptr, "Calculation Results", quantities.answerstring, MB_OK};
  GetParam().spoil(&box, &before);
  boxverdict verdict = judgebox(box, nullptr, before);
  // A sound box needs its own comparison: every string contains the empty string, so the search
  // below would pass whatever fault was reported.
  if (*GetParam().fault == '\0')
    EXPECT_EQ(verdict.fault, "") << box.text;
  else
    EXPECT_NE(verdict.fault.find(GetParam().fault), std::string::npos)
        << "fault: \"" << verdict.fault << "\"\nbox: " << box.text;
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(cases, judgeboxes, testing::ValuesIn(judgecases),
                         [](const testing::TestParamInfo<judgecase>& info) {
                           return info.param.name;
                         });

// Handles no message, so none of the program's own form code runs and the controls change only
// when a test changes them.
INT_PTR CALLBACK ignoreeverything(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// A press may change the form only by raising the gasket bore field to the bore.
class judgeform : public testing::Test {
 protected:
  void SetUp() override {
    typicalengine();
    ASSERT_EQ(calculatecompression(nullptr), 0);
    useinmemorybackend();
    dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, ignoreeverything, 0);
    ASSERT_NE(dialog, nullptr);
    // Starts the field below the 3.875 bore, so that there is something to raise. It must be set
    // before the snapshot, or the edit itself would count as a change made by the press.
    SetDlgItemTextA(dialog, idgasketbore, "3.5");
    before = snapshotpress(dialog);
  }
  void TearDown() override { DestroyWindow(dialog); }
  // Reads the form and the engine afresh on each call, so a test can alter a control and ask again
  // against the same snapshot.
  std::string fault() {
    shownmessagebox box{dialog, "Calculation Results", quantities.answerstring, MB_OK};
    return judgebox(box, dialog, before).fault;
  }
  HWND dialog = nullptr;
  presssnapshot before;
};

TEST_F(judgeform, acceptsthegasketboreraisedtothebore) {
  SetDlgItemTextA(dialog, idgasketbore, "3.875");
  EXPECT_EQ(fault(), "");
}

TEST_F(judgeform, faultsanyotherchange) {
  SetDlgItemTextA(dialog, idgasketbore, "3.9");
  EXPECT_NE(fault().find("control 700 changed"), std::string::npos);
  // Puts back the value in the snapshot; otherwise the gasket bore would still differ when the
  // radio buttons are judged.
  SetDlgItemTextA(dialog, idgasketbore, "3.5");
  CheckRadioButton(dialog, idheightzero, idheightabove, idheightbelow);
  EXPECT_NE(fault().find("control 601 changed"), std::string::npos);
}

// ---- Boxes over the Tools dialogs -------------------------------------------------------

struct toolboxcase {
  const char* name;
  int tool;  // the dialog the box is over
  const char* text;
  // The tool dialog is reached through the box's owner, since the snapshot covers the form and not
  // the tool.
  void (*spoil)(shownmessagebox* box, presssnapshot* before);
  const char* fault;  // a part of the fault expected; "" for a sound box
};
std::ostream& operator<<(std::ostream& out, const toolboxcase& c) { return out << c.name; }

void nothing(shownmessagebox*, presssnapshot*) {}

// The text alone decides many rows. An intake closing of 9.9 is outside 10 to 90, so that message
// is sound, while 45.0 is inside and could not have been refused. The typical engine has every
// input given, so messages asking for a missing dome, chamber or rod length do not fit it.
const toolboxcase toolboxcases[] = {
    // Sound boxes: the dialog's own messages, and the form's over the dialogs that run it.
    {"targetratio", idtargettool, "Enter a target ratio from 1.5 to 30", nothing, ""},
    {"elevation", idaltitudetool, "Enter an elevation from -1000 to 15000 ft", nothing, ""},
    {"intakeduration", idintaketool, "Enter an intake duration from 180 to 360 degrees", nothing,
     ""},
    {"closingoutside", idintaketool, "Intake closing 9.9 is outside 10 to 90 degrees ABDC",
     nothing, ""},
    {"formsmessage", idtargettool, "Invalid gasket thickness", nothing, ""},
    // The message must be the dialog's and fit what the form gave.
    {"intakemessageovertarget", idtargettool, "Enter an intake duration from 180 to 360 degrees",
     nothing, "not one of"},
    {"closinginside", idintaketool, "Intake closing 45.0 is outside 10 to 90 degrees ABDC",
     nothing, "not one of"},
    {"nodomewithratio", idtargettool, "Enter a dome option and a chamber to solve for a ratio",
     nothing, "does not fit the flags"},
    {"nocrankingwithit", idaltitudetool,
     "Enter the intake closing and rod length for cranking pressure", nothing,
     "does not fit the flags"},
    // The intake dialog touches no engine quantity; the others leave sound results.
    {"intakechangedengine", idintaketool, "Enter an intake centerline from 80 to 140 degrees",
     [](shownmessagebox*, presssnapshot* before) { before->quantities.bore = 3.5f; },
     "changed the engine"},
    {"altitudewithoutresults", idaltitudetool, "Enter an elevation from -1000 to 15000 ft",
     [](shownmessagebox*, presssnapshot*) { quantities.answerstring[0] = 'X'; },
     "after the form's calculation"},
    // A failed Work Out or Solve leaves no earlier answer beside its message.
    {"answerleftstanding", idaltitudetool, "Enter an elevation from -1000 to 15000 ft",
     [](shownmessagebox* b, presssnapshot*) {
       // Goes into the live dialog and not the box, because the judge looks at the tool's controls
       // as they stand when it is called.
       SetDlgItemTextA(b->owner, idaltitudeanswer, "Cranking Compression at 0 ft = 207.2psi");
     },
     "an answer stands"},
    {"useleftenabled", idtargettool, "Enter a target ratio from 1.5 to 30",
     [](shownmessagebox* b, presssnapshot*) {
       // The targetratio row passes with this button untouched, so enabling it is what makes the
       // fault.
       EnableWindow(GetDlgItem(b->owner, idtargetuse), TRUE);
     },
     "Use is enabled"},
    {"toolcaption", idtargettool, "Enter a target ratio from 1.5 to 30",
     [](shownmessagebox* b, presssnapshot*) { b->caption = "Target"; }, "captioned"},
    {"toolwithouticon", idtargettool, "Enter a target ratio from 1.5 to 30",
     [](shownmessagebox* b, presssnapshot*) { b->type = MB_OK; }, "error icon"},
};

class judgetoolboxes : public testing::TestWithParam<toolboxcase> {
 protected:
  void SetUp() override {
    typicalengine();
    ASSERT_EQ(calculatecompression(nullptr), 0);
    useinmemorybackend();
    form = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, ignoreeverything, 0);
    tool = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(GetParam().tool), form,
                              ignoreeverything, 0);
    ASSERT_NE(tool, nullptr);
  }
  // The tool was created with the form as its owner, and destroying an owner destroys the windows
  // it owns, so one call is enough.
  void TearDown() override { DestroyWindow(form); }
  HWND form = nullptr;
  HWND tool = nullptr;
};

// The box belongs to the tool while the snapshot and the dialog handed to the judge are the
// form's. That difference is how the judge can tell a tool's box from one of the form's own.
TEST_P(judgetoolboxes, namesthefault) {
  presssnapshot before = snapshotpress(form);
  shownmessagebox box{tool, "Error", GetParam().text, MB_ICONERROR};
  GetParam().spoil(&box, &before);
  boxverdict verdict = judgebox(box, form, before);
  if (*GetParam().fault == '\0')
    EXPECT_EQ(verdict.fault, "") << box.text;
  else
    EXPECT_NE(verdict.fault.find(GetParam().fault), std::string::npos)
        << "fault: \"" << verdict.fault << "\"\nbox: " << box.text;
}

INSTANTIATE_TEST_SUITE_P(cases, judgetoolboxes, testing::ValuesIn(toolboxcases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
