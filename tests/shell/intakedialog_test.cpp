// The Intake Closing from Cam Card dialog through the program: answers and messages worked
// out independently, every check at its limits, and Use writing the figure into the form.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/quantities.h"
#include "form/ids.h"
#include "tests/shell/toolsession.h"

namespace {

// Expected texts from tests/engine/derive_tools.py: the closing in double from the two
// fields' single-precision values, written with one decimal, halves away from zero.
struct intakecase {
  const char* name;
  const char* duration;
  const char* centerline;
  const char* shown;  // the answer, or the error box's text
};
std::ostream& operator<<(std::ostream& out, const intakecase& c) {
  return out << c.name << ": \"" << c.duration << "\" on \"" << c.centerline << "\"";
}

const intakecase intakecases[] = {
    // Answers: a common cam, a closing halfway between two figures, and one just above
    // halfway because 240.1 is a little more as a float.
    {"Typical", "250", "106", "Intake closes at 51.0 degrees ABDC"},
    {"Tie", "240.5", "105", "Intake closes at 45.3 degrees ABDC"},
    {"SingleAboveTie", "240.1", "105", "Intake closes at 45.1 degrees ABDC"},
    // The duration: 180 to 360 degrees, and a number.
    {"DurationShortest", "180", "100", "Intake closes at 10.0 degrees ABDC"},
    {"DurationLongest", "360", "80", "Intake closes at 80.0 degrees ABDC"},
    {"DurationTooShort", "179.9", "106", "Enter an intake duration from 180 to 360 degrees"},
    {"DurationTooLong", "360.1", "106", "Enter an intake duration from 180 to 360 degrees"},
    {"DurationEmpty", "", "106", "Enter an intake duration from 180 to 360 degrees"},
    {"DurationComma", "250,5", "106", "Enter an intake duration from 180 to 360 degrees"},
    {"DurationWithUnit", "250 deg", "106", "Intake closes at 51.0 degrees ABDC"},
    // The centerline: 80 to 140 degrees, and a number; checked after the duration.
    {"CenterlineTooEarly", "250", "79.9", "Enter an intake centerline from 80 to 140 degrees"},
    {"CenterlineTooLate", "250", "140.1", "Enter an intake centerline from 80 to 140 degrees"},
    {"CenterlineNoNumber", "250", "x", "Enter an intake centerline from 80 to 140 degrees"},
    {"BothWrong", "1", "1", "Enter an intake duration from 180 to 360 degrees"},
    // The closing, as the form's field will read the figure: 10 to 90 degrees.
    {"ClosingRoundsUpToTheLimit", "180", "99.96", "Intake closes at 10.0 degrees ABDC"},
    {"ClosingTooEarly", "180", "99.9", "Intake closing 9.9 is outside 10 to 90 degrees ABDC"},
    {"ClosingLatest", "260", "140", "Intake closes at 90.0 degrees ABDC"},
    {"ClosingTooLate", "260.1", "140", "Intake closing 90.1 is outside 10 to 90 degrees ABDC"},
    {"ClosingBeforeBdc", "180", "80", "Intake closing -10.0 is outside 10 to 90 degrees ABDC"},
};

class intakedialog : public testing::TestWithParam<intakecase> {
 protected:
  std::string workout(const std::string& after = "") {
    return playsession("menu intake\ntype 1201 " + std::string(GetParam().duration) +
                       "\ntype 1202 " + GetParam().centerline + "\nclick 1210\nshow 1201\n" +
                       "show 1202\nshow 1211\nshow 1220\n" + after);
  }
  bool answered() const { return std::string(GetParam().shown).rfind("Intake closes", 0) == 0; }
};

TEST_P(intakedialog, ShowsTheAnswerOrTheMessage) {
  const std::string out = workout();
  if (answered()) {
    EXPECT_EQ(firsterror(out), "");
    EXPECT_EQ(showntext(out, idintakeanswer), GetParam().shown) << out;
  } else {
    EXPECT_EQ(firsterror(out), GetParam().shown) << out;
    EXPECT_EQ(showntext(out, idintakeanswer), "");
  }
  // Either way the fields keep what was typed, and Use is there only with an answer.
  EXPECT_EQ(showntext(out, idintakeduration), GetParam().duration);
  EXPECT_EQ(showntext(out, idintakecenterline), GetParam().centerline);
  EXPECT_EQ(shownenabled(out, idintakeuse), answered());
}

// Use writes the answer's figure into the form's intake closing field, which takes it;
// without an answer the operator cannot press it.
TEST_P(intakedialog, UseWritesTheFigureTheFormTakes) {
  const std::string out =
      workout("click 1211\nshow 800\nclick 204\nclick 305\nclick 400\nclick 505\nclick 1\n");
  if (!answered()) {
    EXPECT_NE(out.find("refused: click 1211\n"), std::string::npos) << out;
    return;
  }
  const std::string answer = GetParam().shown;
  const std::string figure = answer.substr(17, answer.find(" degrees") - 17);
  EXPECT_EQ(showntext(out, idintakeclose), figure);
  EXPECT_NE(out.find("[closed Intake Closing from Cam Card]\n800 text="), std::string::npos);
  EXPECT_NE(out.find("Corrected Compression Ratio = "), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(cards, intakedialog, testing::ValuesIn(intakecases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog works from its own fields alone: the engine's record is what the press of
// calculate before it left.
TEST(intakedialogrecord, LeavesTheEngineAsItWas) {
  const std::string form = "click 204\nclick 305\nclick 400\nclick 505\ntype 800 30\nclick 1\n";
  playsession(form);
  const enginequantities calculated = quantities;
  playsession(form + "menu intake\ntype 1201 250\ntype 1202 106\nclick 1210\nclick 2\n");
  EXPECT_TRUE(quantities == calculated);
}

}  // namespace
