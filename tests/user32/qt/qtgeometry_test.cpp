// Dialog units to pixels, and the controls of the Qt window at the template's positions.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <cstdlib>
#include <QMenuBar>
#include <ostream>
#include <string>

#include "form/ids.h"
#include "user32/qt/captionroom.h"
#include "user32/qt/dialogunits.h"
#include "tests/user32/qt/qtform.h"

namespace {

// The units the form's window is laid out in: its font's, wide enough for its captions.
dialogbaseunits formunits(QWidget* window) {
  return fittingbaseunits(*finddialogtemplate(iddialog), window->font(), *window->style());
}

// ---- The conversion --------------------------------------------------------------------

struct unitcase {
  std::string name;
  dialogbaseunits units;
  int dialogx, dialogy;
  int pixelx, pixely;
};
void PrintTo(const unitcase& c, std::ostream* out) { *out << c.name; }

const unitcase unitcases[] = {
    // An 8-point sans font: 7 x 13 base units, 1.75 x 1.625 pixels per unit.
    {"zero", {7, 13}, 0, 0, 0, 0},
    {"oneunit", {7, 13}, 1, 1, 2, 2},
    {"halfpixelroundsup", {7, 13}, 2, 4, 4, 7},
    {"nearestpixel", {7, 13}, 3, 3, 5, 5},
    {"dialogsize", {7, 13}, 264, 375, 462, 609},
    // A larger font scales the whole form.
    {"largerfont", {9, 16}, 264, 375, 594, 750},
    {"negative", {7, 13}, -2, -4, -4, -7},
};

class dialogunitconversion : public ::testing::TestWithParam<unitcase> {};

TEST_P(dialogunitconversion, RoundsToTheNearestPixelHalvesAway) {
  const unitcase& c = GetParam();
  EXPECT_EQ(dialogxtopixels(c.units, c.dialogx), c.pixelx);
  EXPECT_EQ(dialogytopixels(c.units, c.dialogy), c.pixely);
}

INSTANTIATE_TEST_SUITE_P(units, dialogunitconversion, ::testing::ValuesIn(unitcases),
                         [](const auto& info) { return info.param.name; });

TEST(dialogbaseunits, FollowTheFontSize) {
  const dialogbaseunits small = baseunitsof(dialogfont("MS Sans Serif", 8));
  const dialogbaseunits large = baseunitsof(dialogfont("MS Sans Serif", 16));
  EXPECT_GT(small.x, 0);
  EXPECT_GT(small.y, small.x);
  EXPECT_GT(large.x, small.x);
  EXPECT_GT(large.y, small.y);
}

TEST(dialogfont, FallsBackToASansFaceAtTheTemplatesSize) {
  const QFont font = dialogfont("No Such Face At All", 8);
  EXPECT_EQ(font.pointSize(), 8);
  EXPECT_FALSE(QFontInfo(font).family().isEmpty());
  EXPECT_FALSE(QFontInfo(font).fixedPitch());
}

// ---- The window --------------------------------------------------------------------------

struct placedcontrol {
  std::string name;
  int id;
  int x, y, width, height;  // dialog units, from the form's table
};
void PrintTo(const placedcontrol& c, std::ostream* out) { *out << c.name; }

const placedcontrol placedcontrols[] = {
    {"boreradio", 200, 20, 15, 40, 16},
    {"boreother", 208, 20, 75, 35, 16},
    {"borefield", 209, 55, 78, 25, 10},
    {"strokeright", 309, 212, 60, 40, 16},
    {"inchdownfield", 403, 90, 128, 25, 10},
    {"thicknessfield", 701, 187, 193, 25, 10},
    {"rodlengthfield", 801, 125, 258, 25, 10},
    {"calculate", 1, 63, 345, 130, 14},
};

class qtgeometry : public qtform, public ::testing::WithParamInterface<placedcontrol> {};

TEST_P(qtgeometry, ControlsSitAtTheirDialogUnitsInTheFontsPixels) {
  const placedcontrol& c = GetParam();
  const dialogbaseunits units = formunits(window());
  EXPECT_EQ(control(c.id)->geometry(),
            QRect(dialogxtopixels(units, c.x), dialogytopixels(units, c.y),
                  dialogxtopixels(units, c.width), dialogytopixels(units, c.height)));
}

INSTANTIATE_TEST_SUITE_P(form, qtgeometry, ::testing::ValuesIn(placedcontrols),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, TheClientAreaIsTheDialogsSizeBelowTheMenuBar) {
  const dialogbaseunits units = formunits(window());
  QWidget* client = control(1)->parentWidget();
  EXPECT_EQ(client->size(), QSize(dialogxtopixels(units, 264), dialogytopixels(units, 375)));
  auto* bar = window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(client->mapTo(window(), QPoint(0, 0)).y(), bar->geometry().bottom());
  EXPECT_EQ(window()->size(), window()->minimumSize()) << "the window opens at the form's size";
}

// The template's "MS Sans Serif" is not installed here: the form is laid out in the
// desktop's general font, and grows with it.
TEST_F(qtform, TheFormIsLaidOutInTheDesktopsGeneralFont) {
  const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  EXPECT_EQ(window()->font().family(), general.family());
  EXPECT_EQ(window()->font().pointSizeF(), general.pointSizeF());
  EXPECT_EQ(control(800)->font(), window()->font());
  // The height unit is the font's; the width unit at least its average letter.
  const dialogbaseunits font = baseunitsof(general);
  const dialogbaseunits units = formunits(window());
  EXPECT_EQ(units.y, font.y);
  EXPECT_GE(units.x, font.x);
  EXPECT_EQ(control(1)->parentWidget()->size(),
            QSize(dialogxtopixels(units, 264), dialogytopixels(units, 375)));
}

TEST_F(qtform, TheWindowIsCentredOnTheScreen) {
  const QRect screen = window()->screen()->availableGeometry();
  const QPoint offset = window()->frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(offset.x()), 1);
  EXPECT_LE(std::abs(offset.y()), 1);
}

}  // namespace
