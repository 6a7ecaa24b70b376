// Compare Builds works each column out over a copy of its build: the engine's record and
// the form are as the last press of Calculate left them, whatever the columns gave.
#include <gtest/gtest.h>

#include <string>

#include "engine/quantities.h"
#include "tests/shell/toolsession.h"

namespace {

TEST(comparedialogrecord, LeavesTheEngineAndTheFormAsTheyWere) {
  // The gasket bore left empty, which the form's own input step would write the bore into,
  // and figures typed since the last press, which the form's column works out.
  const std::string form =
      "click 204\nclick 305\nclick 400\nclick 505\ntype 800 30\ntype 700\nclick 1\n"
      "show 700\ntype 800 40\ntype 701 .045\n";
  const std::string before = playsession(form);
  const enginequantities calculated = quantities;
  const std::string after = playsession(form + "menu compare\nclick 1710\nclick 2\nshow 700\n");
  EXPECT_TRUE(quantities == calculated);
  EXPECT_EQ(showntext(after, 700), showntext(before, 700));
}

}  // namespace
