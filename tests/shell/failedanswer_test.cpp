// A Work Out or Solve that fails after one that answered: the message is shown, the earlier
// answer is gone and "Use" is disabled, so nothing stands beside entries it was not worked
// out from, and "Use" cannot write it into the form.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form/ids.h"
#include "tests/shell/toolsession.h"

namespace {

const char typical[] = "click 204\nclick 305\nclick 400\nclick 505\ntype 800 30\n";

struct failedcase {
  const char* name;
  const char* answered;  // the script up to a first answer
  const char* spoiled;   // then entries that fail, and the button again
  const char* message;
  int answer;
  int use;  // 0: the dialog has none
};
std::ostream& operator<<(std::ostream& out, const failedcase& c) {
  return out << c.name;
}

const failedcase failedcases[] = {
    {"intakeduration", "menu intake\ntype 1201 250\ntype 1202 106\nclick 1210\n",
     "type 1201 250,5\nclick 1210\n", "Enter an intake duration from 180 to 360 degrees",
     idintakeanswer, idintakeuse},
    {"intakecenterlineemptied", "menu intake\ntype 1201 250\ntype 1202 106\nclick 1210\n",
     "type 1202\nclick 1210\n", "Enter an intake centerline from 80 to 140 degrees", idintakeanswer,
     idintakeuse},
    {"intakeclosingoutside", "menu intake\ntype 1201 250\ntype 1202 106\nclick 1210\n",
     "type 1201 180\ntype 1202 80\nclick 1210\n",
     "Intake closing -10.0 is outside 10 to 90 degrees ABDC", idintakeanswer, idintakeuse},
    {"targetratio", "menu target\ntype 1301 10.5\nclick 1320\n", "type 1301 10,5\nclick 1320\n",
     "Enter a target ratio from 1.5 to 30", idtargetanswer, idtargetuse},
    {"altitudeelevation", "menu altitude\ntype 1401 4600\nclick 1410\n",
     "type 1401 4,600\nclick 1410\n", "Enter an elevation from -1000 to 15000 ft", idaltitudeanswer,
     0},
};

class failedanswer : public testing::TestWithParam<failedcase> {};

TEST_P(failedanswer, ClearsTheAnswerAndDisablesUse) {
  const failedcase& c = GetParam();
  std::string shows = "show " + std::to_string(c.answer) + "\n";
  if (c.use != 0) shows += "show " + std::to_string(c.use) + "\n";
  const std::string before = playsession(std::string(typical) + c.answered + shows);
  ASSERT_EQ(firsterror(before), "") << before;
  ASSERT_NE(showntext(before, c.answer), "") << before;
  if (c.use != 0) {
    ASSERT_TRUE(shownenabled(before, c.use)) << before;
  }

  std::string script = std::string(typical) + c.answered + c.spoiled + shows;
  if (c.use != 0) script += "click " + std::to_string(c.use) + "\n";
  const std::string out = playsession(script);
  EXPECT_EQ(firsterror(out), c.message) << out;
  EXPECT_EQ(showntext(out, c.answer), "") << out;
  if (c.use != 0) {
    EXPECT_FALSE(shownenabled(out, c.use)) << out;
    EXPECT_NE(out.find("refused: click " + std::to_string(c.use) + "\n"), std::string::npos) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(dialogs, failedanswer, testing::ValuesIn(failedcases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
