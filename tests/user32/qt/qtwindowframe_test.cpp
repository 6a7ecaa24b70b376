// The window's frame: the template's styles as Qt's window hints, a sizeable window in
// which the form keeps its place at the top left, and where a centred window goes.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <ostream>
#include <string>
#include <vector>

#include "tests/user32/qt/qtform.h"
#include "user32/qt/windowframe.h"
#include "user32/qt/windowplacement.h"

namespace {

// ---- Styles to hints -------------------------------------------------------------------

struct framecase {
  // Becomes the test's name suffix through the generator below, so it must be unique and hold only
  // letters, digits and underscores.
  std::string name;
  std::vector<std::string> styles;
  Qt::WindowFlags hints;  // besides Qt::Window and Qt::CustomizeWindowHint
  bool sizeable;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// not its raw bytes.
void PrintTo(const framecase& c, std::ostream* out) {
  *out << c.name;
}

const Qt::WindowFlags closable = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A sizeable frame goes with WS_THICKFRAME alone: "nobuttons" has it without any box, "fixedframe"
// has boxes without it. DS_SETFONT, DS_CENTER and WS_POPUP add no hint.
const framecase framecases[] = {
    {"theform",
     {"DS_SETFONT", "DS_CENTER", "WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "WS_THICKFRAME",
      "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"},
     Qt::WindowTitleHint | closable | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
     true},
    {"fixedframe",
     {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "WS_MINIMIZEBOX"},
     Qt::WindowTitleHint | closable | Qt::WindowMinimizeButtonHint,
     false},
    {"nobuttons", {"WS_POPUP", "WS_CAPTION", "WS_THICKFRAME"}, Qt::WindowTitleHint, true},
    {"bare", {"WS_POPUP"}, {}, false},
};

class windowframes : public ::testing::TestWithParam<framecase> {};

TEST_P(windowframes, givetheboxesandframethetemplateasksfor) {
  dialogtemplate source{};
  source.styles = GetParam().styles;
  const windowframe frame = frameof(source);
  // Compares the whole flag set, so a hint too many fails just as a missing one does.
  EXPECT_EQ(frame.flags, Qt::Window | Qt::CustomizeWindowHint | GetParam().hints);
  EXPECT_EQ(frame.sizeable, GetParam().sizeable);
}

INSTANTIATE_TEST_SUITE_P(styles, windowframes, ::testing::ValuesIn(framecases),
                         [](const auto& info) { return info.param.name; });

// ---- Centred on the screen ---------------------------------------------------------------

struct placementcase {
  std::string name;
  QSize window;
  // Position, width and height; the origin need not be zero, as with a panel or a second screen.
  QRect area;
  QPoint topleft;
};
void PrintTo(const placementcase& c, std::ostream* out) {
  *out << c.name;
}

// Half the spare room, rounded down, is added to the area's origin: "areabelowapanel" has 736 -
// 627 = 109 spare, so y = 32 + 54 = 86. Where the window exceeds the area, that axis takes the
// origin itself: "taller" would get 24 - 78 and stays at 24.
const placementcase placementcases[] = {
    {"fits", {462, 627}, {0, 0, 1024, 768}, {281, 70}},
    {"areabelowapanel", {462, 627}, {0, 32, 1024, 736}, {281, 86}},
    {"secondscreen", {400, 300}, {1920, 0, 1280, 1024}, {2360, 362}},
    {"exactly", {800, 600}, {0, 0, 800, 600}, {0, 0}},
    {"taller", {528, 900}, {0, 24, 1024, 744}, {248, 24}},
    {"wider", {1200, 600}, {100, 0, 1024, 768}, {100, 84}},
    {"larger", {1600, 1200}, {0, 0, 1024, 768}, {0, 0}},
};

class centring : public ::testing::TestWithParam<placementcase> {};

TEST_P(centring, centresinthefreeareaandkeepsthetitlebaronit) {
  EXPECT_EQ(centredposition(GetParam().window, GetParam().area), GetParam().topleft);
}

INSTANTIATE_TEST_SUITE_P(screens, centring, ::testing::ValuesIn(placementcases),
                         [](const auto& info) { return info.param.name; });

// ---- The form's window -------------------------------------------------------------------

TEST_F(qtform, IsANormalTopLevelWindowWithMinimiseAndMaximiseBoxes) {
  EXPECT_TRUE(window()->isWindow());
  // isWindow() holds for a dialog too, so the type needs a check of its own.
  EXPECT_EQ(window()->windowType(), Qt::Window) << "not a dialog, which X11 makes transient";
  EXPECT_EQ(window()->parentWidget(), nullptr);
  const Qt::WindowFlags flags = window()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(qtform, GrowsButNeverShrinksBelowTheForm) {
  const QSize form = window()->size();
  EXPECT_EQ(window()->minimumSize(), form);
  // A fixed-size window would also pass the minimum check; room above it shows that the window can
  // grow.
  EXPECT_GT(window()->maximumWidth(), form.width());
  EXPECT_GT(window()->maximumHeight(), form.height());
  window()->resize(form / 2);
  pumpqt();
  EXPECT_EQ(window()->size(), form);
}

TEST_F(qtform, TheFormKeepsItsPlaceAtTheTopLeftWhenTheWindowGrows) {
  QWidget* client = control(1)->parentWidget();
  auto* bar = window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // Where the client area stands in the window, whatever holds it there.
  auto placed = [this](QWidget* widget) {
    // Mapped through every parent in between, since geometry() would give the place within the
    // direct parent only.
    return QRect(widget->mapTo(window(), QPoint(0, 0)), widget->size());
  };
  const QRect form = placed(client);
  const QRect calculate = control(1)->geometry();
  // The first size is worked out once from the opening size; the second is absolute, not a further
  // increase.
  for (const QSize grown : {window()->size() + QSize(300, 200), QSize(1600, 1200)}) {
    SCOPED_TRACE(grown.width());
    window()->resize(grown);
    pumpqt();
    // If the window did not take the size, the checks below would prove nothing, so the test stops
    // here.
    ASSERT_EQ(window()->size(), grown);
    EXPECT_EQ(placed(client), form);
    EXPECT_EQ(control(1)->geometry(), calculate);
    // A height equal to form.top() means that the client area starts right below the bar, with no
    // gap or overlap.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, grown.width(), form.top()))
        << "the menu bar spans the window";
  }
}

}  // namespace
