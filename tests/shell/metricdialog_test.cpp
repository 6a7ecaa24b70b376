// The Metric Entry dialog through the program: each length in millimetres written into the
// form in inches with three decimals, the option it needs chosen, a field left empty left
// as the form has it, and a value the form would refuse named with the millimetres it takes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "form/ids.h"
#include "tests/shell/toolsession.h"

namespace {

// The worked example on the form: bore 3.875, stroke 4.250 (rod 7.440), a flat top, 85cc,
// the piston at zero and the .030 gasket.
const char workedexample[] = "click 204\nclick 305\nclick 400\nclick 505\ntype 800 30\n";

struct metriccase {
  const char* name;
  std::vector<std::pair<int, const char*>> typed;    // the dialog's fields
  bool above;                                        // the piston above the deck
  const char* error;                                 // the message, or "" when Use writes
  std::vector<std::pair<int, const char*>> written;  // the form's fields after Use
  std::vector<int> chosen;                           // the form's buttons after Use
};
std::ostream& operator<<(std::ostream& out, const metriccase& c) {
  return out << c.name;
}

const metriccase metriccases[] = {
    // Each length converted: 98.425 mm is 3.875 in; the options follow.
    {"Bore", {{idmetricbore, "98.425"}}, false, "", {{idborefield, "3.875"}}, {idboreother}},
    {"Stroke", {{idmetricstroke, "101.6"}}, false, "", {{idstrokefield, "4.000"}}, {idstrokeother}},
    {"RodLength", {{idmetricrod, "188.976"}}, false, "", {{idrodlength, "7.440"}}, {idstroke4250}},
    {"BelowDeck",
     {{idmetricheight, "0.254"}},
     false,
     "",
     {{idheightbelowfield, ".010"}},
     {idheightbelow}},
    {"AboveDeck",
     {{idmetricheight, "0.762"}},
     true,
     "",
     {{idheightabovefield, ".030"}},
     {idheightabove}},
    {"Gasket",
     {{idmetricgasketbore, "99.06"}, {idmetricthickness, "1.016"}},
     false,
     "",
     {{idgasketbore, "3.900"}, {idgasketthickness, ".040"}},
     {idbore3875}},
    // Fields left empty, or blank, leave the form as it is.
    {"NothingGiven", {{idmetricbore, "  "}}, false, "", {{idgasketbore, "3.875"}}, {idbore3875}},
    // The bore and stroke: above 0, up to 6 in as the form reads the figure.
    {"BoreLargest", {{idmetricbore, "152.4"}}, false, "", {{idborefield, "6.000"}}, {idboreother}},
    {"BoreTooLarge",
     {{idmetricbore, "152.43"}},
     false,
     "Enter a bore above 0 and up to 152.4 mm",
     {},
     {idbore3875}},
    {"BoreZero", {{idmetricbore, "0"}}, false, "Enter a bore above 0 and up to 152.4 mm", {}, {}},
    // Read as the form reads its fields: a unit after the figure is fine, a comma is no
    // decimal point.
    {"BoreWithItsUnit",
     {{idmetricbore, "98.425 mm"}},
     false,
     "",
     {{idborefield, "3.875"}},
     {idboreother}},
    {"BoreWithAComma",
     {{idmetricbore, "98,425"}},
     false,
     "Enter a bore above 0 and up to 152.4 mm",
     {},
     {}},
    {"BoreNoNumber",
     {{idmetricbore, "x"}},
     false,
     "Enter a bore above 0 and up to 152.4 mm",
     {},
     {}},
    {"StrokeTooSmall",
     {{idmetricstroke, "0.01"}},
     false,
     "Enter a stroke above 0 and up to 152.4 mm",
     {},
     {}},
    // The rod: from one stroke to three, the dialog's stroke or the form's.
    {"RodShorterThanTheFormsStroke",
     {{idmetricrod, "100"}},
     false,
     "Enter a rod length from 107.95 to 323.85 mm",
     {},
     {}},
    {"RodLongerThanTheDialogsStroke",
     {{idmetricstroke, "50"}, {idmetricrod, "151"}},
     false,
     "Enter a rod length from 50.01 to 150.04 mm",
     {},
     {}},
    // The piston height: 0 up to the form's .299 either way.
    {"HeightHighest",
     {{idmetricheight, "7.6"}},
     true,
     "",
     {{idheightabovefield, ".299"}},
     {idheightabove}},
    {"HeightTooHigh",
     {{idmetricheight, "7.62"}},
     false,
     "Enter a piston height from 0 to 7.6 mm",
     {},
     {idheightzero}},
    {"HeightNegative",
     {{idmetricheight, "-1"}},
     false,
     "Enter a piston height from 0 to 7.6 mm",
     {},
     {idheightzero}},
    // The gasket: its bore up to half an inch over the bore, its thickness up to .099.
    {"GasketBoreTooWide",
     {{idmetricgasketbore, "111.2"}},
     false,
     "Enter a gasket bore up to 111.13 mm",
     {{idgasketbore, "3.875"}},
     {}},
    {"GasketBoreOverTheDialogsBore",
     {{idmetricbore, "80"}, {idmetricgasketbore, "95"}},
     false,
     "Enter a gasket bore up to 92.71 mm",
     {{idborefield, ""}},
     {idbore3875}},
    {"ThickestGasket", {{idmetricthickness, "2.52"}}, false, "", {{idgasketthickness, ".099"}}, {}},
    {"GasketTooThick",
     {{idmetricthickness, "2.53"}},
     false,
     "Enter a gasket thickness from 0 to 2.52 mm",
     {{idgasketthickness, ".030"}},
     {}},
    {"GasketNoNumber",
     {{idmetricthickness, "thin"}},
     false,
     "Enter a gasket thickness from 0 to 2.52 mm",
     {{idgasketthickness, ".030"}},
     {}},
};

class metricentry : public testing::TestWithParam<metriccase> {};

TEST_P(metricentry, WritesTheInchesOrNamesTheMillimetres) {
  std::string script = std::string(workedexample) + "menu metric\n";
  for (const auto& field : GetParam().typed)
    script += "type " + std::to_string(field.first) + " " + field.second + "\n";
  if (GetParam().above) script += "click 1811\n";
  script += "click 1820\n";
  const bool refused = GetParam().error[0] != '\0';
  if (refused) {
    // The dialog stays, with what was typed; nothing reaches the form.
    for (const auto& field : GetParam().typed)
      script += "show " + std::to_string(field.first) + "\n";
    script += "click 2\n";
  }
  for (const auto& field : GetParam().written)
    script += "show " + std::to_string(field.first) + "\n";
  for (int button : GetParam().chosen) script += "show " + std::to_string(button) + "\n";
  const std::string out = playsession(script);
  EXPECT_EQ(firsterror(out), GetParam().error) << out;
  if (refused) {
    for (const auto& field : GetParam().typed) EXPECT_EQ(showntext(out, field.first), field.second);
  }
  for (const auto& field : GetParam().written)
    EXPECT_EQ(showntext(out, field.first), field.second) << out;
  for (int button : GetParam().chosen) EXPECT_TRUE(shownchecked(out, button)) << button << out;
}

INSTANTIATE_TEST_SUITE_P(lengths, metricentry, testing::ValuesIn(metriccases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rod length is checked against the form's stroke as the form reads it now, though an
// earlier press was refused at the bore.
TEST(metricentryform, ChecksAgainstTheFormAsItStandsAfterARefusal) {
  const std::string out = playsession(std::string("click 208\nclick 1\n") + workedexample +
                                      "menu metric\ntype 1803 100\nclick 1820\n");
  EXPECT_NE(out.find("[Error]\nEnter a rod length from 107.95 to 323.85 mm\n"),
            std::string::npos)
      << out;
}

// What Use writes the form takes: the worked example typed in millimetres calculates as
// the worked example does.
TEST(metricentryform, TheWorkedExampleInMillimetresCalculatesAlike) {
  const std::string inches = playsession(std::string(workedexample) + "click 1\n");
  const std::string millimetres = playsession(
      "click 208\nclick 306\nclick 400\nclick 505\ntype 800 30\nmenu metric\n"
      "type 1801 98.425\ntype 1802 107.95\ntype 1803 188.976\ntype 1805 98.425\n"
      "type 1806 .762\nclick 1820\nclick 1\n");
  const auto results = [](const std::string& out) {
    return out.substr(out.find("[Calculation Results]"));
  };
  EXPECT_EQ(results(millimetres), results(inches));
}

}  // namespace
