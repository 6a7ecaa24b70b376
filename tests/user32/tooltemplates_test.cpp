// The Tools dialogs as the layer reads them from the resource script, held to what their
// procedures and the dialog manager assume: properties, not a second copy of the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "form/ids.h"
#include "tests/user32/formlayout.h"
#include "user32/resourcescript/dialogtemplate.h"

namespace {

struct toolcase {
  const char* name;
  int id;
  const char* caption;
  int defaultbutton;
};
std::ostream& operator<<(std::ostream& out, const toolcase& c) { return out << c.name; }

const toolcase toolcases[] = {
    {"intake", idintaketool, "Intake Closing from Cam Card", idintakeworkout},
    {"target", idtargettool, "Target Compression", idtargetsolve},
    {"altitude", idaltitudetool, "Cranking Compression at Altitude", idaltitudeworkout},
};

class tooltemplate : public testing::TestWithParam<toolcase> {
 protected:
  void SetUp() override {
    tool = finddialogtemplate(GetParam().id);
    ASSERT_NE(tool, nullptr);
  }
  const dialogtemplate* tool = nullptr;
};

// A modal frame with a close box and no menu, the form's font, and every control inside.
TEST_P(tooltemplate, IsAModalFrameWithItsCaption) {
  EXPECT_EQ(tool->caption, GetParam().caption);
  EXPECT_TRUE(tool->menu.empty());
  EXPECT_EQ(tool->fontface, "MS Sans Serif");
  EXPECT_EQ(tool->fontcharset, 1) << "the default character set, as the form's";
  auto has = [this](const char* style) {
    return std::count(tool->styles.begin(), tool->styles.end(), style) == 1;
  };
  EXPECT_TRUE(has("DS_MODALFRAME") && has("WS_CAPTION") && has("WS_SYSMENU") && has("WS_POPUP"));
  EXPECT_FALSE(has("WS_MINIMIZEBOX") || has("WS_THICKFRAME"));
  for (const controltemplate& c : tool->controls)
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= tool->width &&
                c.y + c.height <= tool->height)
        << c;
}

// Every control is of the dialog's hundred, but for Close and the shared label and group
// box ids: the ids the procedure and formsession's scripts name are the dialog's own.
TEST_P(tooltemplate, ItsIdsAreItsHundred) {
  for (const controltemplate& c : tool->controls) {
    bool shared = c.id == idclose || c.id == idlabel || c.id == idgroupbox;
    EXPECT_TRUE(shared || c.id / 100 == GetParam().id / 100) << c;
  }
}

// One default button, starting a group so that no radio group runs on into the buttons;
// Close is the IDCANCEL push button Escape and the close box press.
TEST_P(tooltemplate, HasItsDefaultButtonAndClose) {
  int defaults = 0;
  bool close = false;
  for (const controltemplate& c : tool->controls) {
    if (c.kind == controlkind::defpushbutton) {
      ++defaults;
      EXPECT_EQ(c.id, GetParam().defaultbutton);
      EXPECT_TRUE(c.groupstart && c.tabstop && !c.disabled);
    }
    if (c.id == idclose) {
      close = c.kind == controlkind::pushbutton && c.caption == "Close" && c.tabstop;
    }
  }
  EXPECT_EQ(defaults, 1);
  EXPECT_TRUE(close);
}

// The dialog manager gives the first tab stop the focus: a field to type into.
TEST_P(tooltemplate, StartsAtAField) {
  auto first = std::find_if(tool->controls.begin(), tool->controls.end(),
                            [](const controltemplate& c) { return c.tabstop && !c.disabled; });
  ASSERT_NE(first, tool->controls.end());
  EXPECT_EQ(first->kind, controlkind::edit) << *first;
}

INSTANTIATE_TEST_SUITE_P(tools, tooltemplate, testing::ValuesIn(toolcases),
                         [](const auto& info) { return std::string(info.param.name); });

// The chart's dialog: a sizeable frame the chart fills, drawn by the program's own class;
// Copy Table the default button and first tab stop, Close the IDCANCEL button.
TEST(charttemplate, IsASizeableFrameWithTheChartAndItsTwoButtons) {
  const dialogtemplate* chart = finddialogtemplate(idcharttool);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->caption, "Corrected Compression by Intake Closing");
  EXPECT_TRUE(chart->menu.empty());
  EXPECT_EQ(chart->fontface, "MS Sans Serif");
  auto has = [chart](const char* style) {
    return std::count(chart->styles.begin(), chart->styles.end(), style) == 1;
  };
  EXPECT_TRUE(has("WS_THICKFRAME") && has("WS_CAPTION") && has("WS_SYSMENU") &&
              has("DS_MODALFRAME"));
  ASSERT_EQ(chart->controls.size(), 3u);
  const controltemplate& drawn = chart->controls[0];
  EXPECT_EQ(drawn.kind, controlkind::custom);
  EXPECT_EQ(drawn.id, idchart);
  EXPECT_EQ(drawn.classname, chartclass);
  EXPECT_FALSE(drawn.tabstop);
  const controltemplate& copy = chart->controls[1];
  EXPECT_EQ(copy.kind, controlkind::defpushbutton);
  EXPECT_EQ(copy.id, idcopytable);
  EXPECT_EQ(copy.caption, "Copy Table");
  EXPECT_TRUE(copy.tabstop && copy.groupstart);
  const controltemplate& close = chart->controls[2];
  EXPECT_EQ(close.id, idclose);
  EXPECT_EQ(close.caption, "Close");
  for (const controltemplate& c : chart->controls)
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= chart->width &&
                c.y + c.height <= chart->height)
        << c;
}

}  // namespace
