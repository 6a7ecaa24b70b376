// The Target Compression dialog through the program: answers worked out independently for
// four engines, and for each the round trip: Use writes the figure as the operator would,
// and Calculate shows the ratio the answer promised. The checks at their limits, and no
// trace of the figure tried in the engine's record.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/quantities.h"
#include "form/ids.h"
#include "tests/shell/toolsession.h"

namespace {

// The engines of tests/engine/derive_tools.py as the operator fills in the form.
// 3.875 x 4.250 with its rod, flat top, 85cc, .030 gasket, piston flush.
const char typical[] = "click 204\nclick 305\nclick 400\nclick 505\n";
// The same with a 5cc dish, 78cc heads and the piston .010 above the deck.
const char dishedabovedeck[] =
    "click 204\nclick 305\nclick 400\ntype 401 -5\nclick 504\nclick 603\ntype 604 .010\n";
// 3.498 x 3.8125, a 2.5cc dome, 67cc, a 3.550 gasket of .045.
const char sportsterdome[] =
    "click 200\nclick 303\nclick 400\ntype 401 2.5\nclick 501\ntype 701 .045\n";
// 4.125 x 4.375, flat top, 92cc, the piston .020 below the deck, a .040 gasket.
const char bigborebelowdeck[] =
    "click 206\nclick 308\nclick 400\nclick 502\ntype 503 92\nclick 601\ntype 602 .020\n"
    "type 701 .040\n";

// Expected answers from tests/engine/derive_tools.py: the solved value written with the
// field's decimals, read back as the form reads it, checked by the form's limits and
// worked back through the calculation in Python doubles and 32-bit stores.
struct targetcase {
  const char* name;
  const char* engine;
  const char* target;
  int choice;
  const char* answer;
};
std::ostream& operator<<(std::ostream& out, const targetcase& c) {
  return out << c.name << ": " << c.target << ":1";
}

const targetcase targetcases[] = {
    // Each value on each engine for 10.5:1; the height lands above the deck, or below it,
    // or on it.
    {"typicalchamber", typical, "10.5", idsolvechamber, "Chamber volume 80.66cc gives 10.50:1"},
    {"typicaldome", typical, "10.5", idsolvedome, "Dome volume 4.34cc gives 10.50:1"},
    {"typicalthickness", typical, "10.5", idsolvegasket, "Gasket thickness .008 gives 10.49:1"},
    {"typicalheight", typical, "10.5", idsolveheight,
     "Piston height .022 above deck gives 10.49:1"},
    {"dishedchamber", dishedabovedeck, "10.5", idsolvechamber,
     "Chamber volume 77.59cc gives 10.50:1"},
    {"disheddome", dishedabovedeck, "10.5", idsolvedome, "Dome volume -4.59cc gives 10.50:1"},
    {"dishedthickness", dishedabovedeck, "10.5", idsolvegasket,
     "Gasket thickness .028 gives 10.50:1"},
    {"dishedheight", dishedabovedeck, "10.5", idsolveheight,
     "Piston height .012 above deck gives 10.50:1"},
    {"sportsterchamber", sportsterdome, "10.5", idsolvechamber,
     "Chamber volume 58.40cc gives 10.50:1"},
    {"sportsterdome", sportsterdome, "10.5", idsolvedome, "Dome volume 11.10cc gives 10.50:1"},
    {"sportsterheight", sportsterdome, "10.5", idsolveheight,
     "Piston height .055 above deck gives 10.51:1"},
    {"bigborechamber", bigborebelowdeck, "10.5", idsolvechamber,
     "Chamber volume 87.71cc gives 10.50:1"},
    {"bigboredome", bigborebelowdeck, "10.5", idsolvedome, "Dome volume 4.29cc gives 10.50:1"},
    {"bigborethickness", bigborebelowdeck, "10.5", idsolvegasket,
     "Gasket thickness .020 gives 10.51:1"},
    {"bigboreheightondeck", bigborebelowdeck, "10.5", idsolveheight,
     "Piston height .000 below deck gives 10.51:1"},
    // Lower and higher targets: below the deck, a dish, a dome just under nothing.
    {"typical9height", typical, "9", idsolveheight, "Piston height .061 below deck gives 9.01:1"},
    {"typical9dome", typical, "9", idsolvedome, "Dome volume -11.87cc gives 9.00:1"},
    {"typical9thickness", typical, "9", idsolvegasket, "Gasket thickness .091 gives 9.01:1"},
    {"sportster9height", sportsterdome, "9", idsolveheight,
     "Piston height .021 below deck gives 8.99:1"},
    {"bigbore9height", bigborebelowdeck, "9", idsolveheight,
     "Piston height .087 below deck gives 9.00:1"},
    {"dished11dome", dishedabovedeck, "11", idsolvedome, "Dome volume -0.27cc gives 11.00:1"},
    {"typical11height", typical, "11", idsolveheight,
     "Piston height .045 above deck gives 11.00:1"},
    // Values the form would refuse: no answer, and no Use.
    {"typical11thickness", typical, "11", idsolvegasket,
     "No gasket thickness within the form's limits gives 11.00:1"},
    {"sportster10_5thickness", sportsterdome, "10.5", idsolvegasket,
     "No gasket thickness within the form's limits gives 10.50:1"},
    // The target's limits, 1.5 and 30.
    {"typical1_5chamber", typical, "1.5", idsolvechamber,
     "No chamber volume within the form's limits gives 1.50:1"},
    {"typical30chamber", typical, "30", idsolvechamber, "Chamber volume 22.52cc gives 30.00:1"},
    {"typical30height", typical, "30", idsolveheight,
     "No piston height within the form's limits gives 30.00:1"},
    {"sportster30dome", sportsterdome, "30", idsolvedome, "Dome volume 53.60cc gives 30.01:1"},
};

class targetdialog : public testing::TestWithParam<targetcase> {
 protected:
  std::string solveanduse() {
    const targetcase& c = GetParam();
    return playsession(std::string(c.engine) + "menu target\ntype 1301 " + c.target +
                       "\nclick " + std::to_string(c.choice) + "\nclick 1320\nshow 1330\n" +
                       "show 1321\nclick 1321\nclick 1\n");
  }
  bool usable() const { return std::string(GetParam().answer).rfind("No ", 0) != 0; }
  // "... gives 10.50:1": the ratio promised.
  std::string promised() const {
    const std::string answer = GetParam().answer;
    const std::size_t at = answer.rfind(" gives ") + 7;
    return answer.substr(at, answer.size() - at - 2);
  }
};

TEST_P(targetdialog, AnswersWithTheFigureAndTheRatioItGives) {
  const std::string out = solveanduse();
  EXPECT_EQ(firsterror(out), "") << out;
  EXPECT_EQ(showntext(out, idtargetanswer), GetParam().answer) << out;
  EXPECT_EQ(shownenabled(out, idtargetuse), usable());
}

TEST_P(targetdialog, UseThenCalculateShowsThePromisedRatio) {
  const std::string out = solveanduse();
  if (!usable()) {
    EXPECT_NE(out.find("refused: click 1321\n"), std::string::npos) << out;
    return;
  }
  EXPECT_NE(out.find("[closed Target Compression]\n[Calculation Results]\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("\nStatic Compression Ratio = " + promised() + ":1\n"), std::string::npos)
      << out;
}

INSTANTIATE_TEST_SUITE_P(engines, targetdialog, testing::ValuesIn(targetcases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Where Use writes --------------------------------------------------------------------

// Each value goes where the operator would put it, the option chosen through the form so
// that its field is enabled, and the other options of the group are left unchosen.
struct usecase {
  const char* name;
  const char* engine;
  const char* target;
  int choice;
  int button;  // the form's option chosen, 0 for none
  int field;
  const char* written;
  int disabled;  // a field the choice disables, 0 for none
};
std::ostream& operator<<(std::ostream& out, const usecase& c) { return out << c.name; }

const usecase usecases[] = {
    {"chamberintoother", typical, "10.5", idsolvechamber, idchamberother, idchamberfield,
     "80.66", 0},
    {"domeintodomevolume", typical, "10.5", idsolvedome, iddomevolume, iddomefield, "4.34", 0},
    {"thicknessintoitsfield", typical, "9", idsolvegasket, 0, idgasketthickness, ".091", 0},
    {"heightabovewithoutitssign", typical, "10.5", idsolveheight, idheightabove,
     idheightabovefield, ".022", 0},
    {"heightbelowdisablesabove", dishedabovedeck, "9", idsolveheight, idheightbelow,
     idheightbelowfield, ".072", idheightabovefield},
};

class targetuse : public testing::TestWithParam<usecase> {};

TEST_P(targetuse, WritesTheFigureWhereTheOperatorWould) {
  const usecase& c = GetParam();
  std::string script = std::string(c.engine) + "menu target\ntype 1301 " + c.target +
                       "\nclick " + std::to_string(c.choice) + "\nclick 1320\nclick 1321\n" +
                       "show " + std::to_string(c.field) + "\n";
  if (c.button != 0) script += "show " + std::to_string(c.button) + "\n";
  if (c.disabled != 0) script += "show " + std::to_string(c.disabled) + "\n";
  const std::string out = playsession(script);
  EXPECT_EQ(showntext(out, c.field), c.written) << out;
  EXPECT_TRUE(shownenabled(out, c.field));
  if (c.button != 0) {
    EXPECT_TRUE(shownchecked(out, c.button)) << out;
  }
  if (c.disabled != 0) {
    EXPECT_FALSE(shownenabled(out, c.disabled)) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(values, targetuse, testing::ValuesIn(usecases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The checks ------------------------------------------------------------------------

struct targetcheck {
  const char* name;
  const char* form;
  const char* target;
  const char* message;
};
std::ostream& operator<<(std::ostream& out, const targetcheck& c) { return out << c.name; }

const targetcheck targetchecks[] = {
    // The form's own input step and calculation come first, with their own messages.
    {"NoBore", "", "10", "You must specify a bore size"},
    {"FormsLimit", "click 204\nclick 305\nclick 400\nclick 505\ntype 701 .2\n", "10",
     "Invalid gasket thickness"},
    {"NoClearance", "click 204\nclick 305\nclick 400\ntype 401 90\nclick 500\n", "10",
     "Invalid clearance volume -22.20cc"},
    // Then a ratio to start from.
    {"NoDomeOption", "click 204\nclick 305\nclick 505\n", "10",
     "Enter a dome option and a chamber to solve for a ratio"},
    {"NoChamber", "click 204\nclick 305\nclick 400\n", "10",
     "Enter a dome option and a chamber to solve for a ratio"},
    // Then the target: 1.5 to 30, and a number.
    {"TargetTooLow", typical, "1.49", "Enter a target ratio from 1.5 to 30"},
    {"TargetTooHigh", typical, "30.01", "Enter a target ratio from 1.5 to 30"},
    {"TargetNoNumber", typical, "ten", "Enter a target ratio from 1.5 to 30"},
    {"TargetEmpty", typical, "", "Enter a target ratio from 1.5 to 30"},
    {"TargetComma", typical, "10,5", "Enter a target ratio from 1.5 to 30"},
};

class targetcheckorder : public testing::TestWithParam<targetcheck> {};

TEST_P(targetcheckorder, ShowTheirMessageOverTheDialogAndKeepItAsItWas) {
  const targetcheck& c = GetParam();
  const std::string out = playsession(std::string(c.form) + "menu target\ntype 1301 " +
                                      c.target + "\nclick 1320\nshow 1301\nshow 1330\n" +
                                      "show 1321\n");
  EXPECT_EQ(firsterror(out), c.message) << out;
  EXPECT_EQ(showntext(out, idtargetratio), c.target);
  EXPECT_EQ(showntext(out, idtargetanswer), "");
  EXPECT_FALSE(shownenabled(out, idtargetuse));
}

INSTANTIATE_TEST_SUITE_P(inorder, targetcheckorder, testing::ValuesIn(targetchecks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- No trace -----------------------------------------------------------------------------

// Solving leaves the engine's record as a press of calculate on the same form leaves it:
// the figure tried for the answer's ratio is gone again, whichever value was solved for.
class targetrecord : public testing::TestWithParam<int> {};

std::string valuename(const testing::TestParamInfo<int>& info) {
  const char* const names[] = {"chamber", "dome", "thickness", "height"};
  return names[info.param - idsolvechamber];
}

TEST_P(targetrecord, IsThatOfAPressOfCalculate) {
  const std::string form = std::string(dishedabovedeck) + "type 800 30\n";
  playsession(form + "click 1\n");
  const enginequantities calculated = quantities;
  playsession(form + "menu target\ntype 1301 10.5\nclick " + std::to_string(GetParam()) +
              "\nclick 1320\nkey escape\n");
  EXPECT_TRUE(quantities == calculated);
}

INSTANTIATE_TEST_SUITE_P(values, targetrecord,
                         testing::Values(idsolvechamber, idsolvedome, idsolvegasket,
                                         idsolveheight),
                         valuename);

}  // namespace
