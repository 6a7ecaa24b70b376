// The form under the desktop's colours, light or dark, rendered offscreen and measured: an
// unchecked radio indicator and every field's frame stand out from the window, a disabled
// field is filled as the window and an enabled one is not, and the menu bar's items sit on
// the bar's own background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <ostream>
#include <string>

#include "form/ids.h"
#include "tests/user32/qt/qtform.h"
#include "user32/qt/formpalette.h"
#include "user32/qt/qtbackend.h"

namespace {

// A desktop scheme's colours; the inactive group is the active one.
struct scheme {
  std::string name;
  const char *window, *windowtext, *button, *light, *midlight, *dark, *mid, *shadow, *text, *base;
  const char *disabledtext, *disabledbase, *disabledshadow;
};
void PrintTo(const scheme& c, std::ostream* out) {
  *out << c.name;
}

// Read from the palettes Qt is given under GTK's Adwaita-dark (the gtk3 platform theme)
// and qt6ct's darker scheme, and Qt's own light default.
const scheme schemes[] = {
    {"adwaitadark", "#323232", "#f0f0f0", "#323232", "#4b4b4b", "#2a2a2a", "#212121", "#262626",
     "#191919", "#f0f0f0", "#242424", "#828282", "#323232", "#252525"},
    {"qt6ctdarker", "#222020", "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947",
     "#e7e4e0", "#ffffff", "#3d3d3d", "#808080", "#3d3d3d", "#e7e4e0"},
    {"lightdefault", "#efefef", "#000000", "#efefef", "#ffffff", "#cacaca", "#9f9f9f", "#b8b8b8",
     "#767676", "#000000", "#ffffff", "#bebebe", "#efefef", "#b1b1b1"},
};

QPalette paletteof(const scheme& s) {
  QPalette palette(QColor(s.button), QColor(s.window));
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    palette.setColor(group, QPalette::Window, QColor(s.window));
    palette.setColor(group, QPalette::Button, QColor(s.button));
    palette.setColor(group, QPalette::Light, QColor(s.light));
    palette.setColor(group, QPalette::Midlight, QColor(s.midlight));
    palette.setColor(group, QPalette::Dark, QColor(s.dark));
    palette.setColor(group, QPalette::Mid, QColor(s.mid));
    palette.setColor(group, QPalette::Shadow, QColor(disabled ? s.disabledshadow : s.shadow));
    palette.setColor(group, QPalette::Base, QColor(disabled ? s.disabledbase : s.base));
    const QColor text(disabled ? s.disabledtext : s.text);
    palette.setColor(group, QPalette::WindowText, disabled ? text : QColor(s.windowtext));
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::ButtonText, disabled ? text : QColor(s.windowtext));
  }
  return palette;
}

// The classic style, in the light default it was made for, shows an unchecked radio's
// ring at 2.9:1 against the window and a field's frame at 2.3:1 (thin, antialiased lines):
// under every scheme they show at least about as plainly.
constexpr double visibleindicator = 2.5;
constexpr double visibleframe = 2.0;

// The greatest contrast of any pixel of the area against the colour.
double strongest(const QImage& image, const QRect& area, const QColor& against) {
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, contrastratio(image.pixelColor(x, y), against));
    }
  }
  return best;
}

// The frame's pixels: the outer two of each side.
double strongestedge(const QImage& image, const QRect& area, const QColor& against) {
  return std::max(
      {strongest(image, QRect(area.left(), area.top(), area.width(), 2), against),
       strongest(image, QRect(area.left(), area.top(), 2, area.height()), against),
       strongest(image, QRect(area.left(), area.bottom() - 1, area.width(), 2), against),
       strongest(image, QRect(area.right() - 1, area.top(), 2, area.height()), against)});
}

class schemedform : public qtform, public ::testing::WithParamInterface<scheme> {
 protected:
  void SetUp() override {
    desktop = QApplication::palette();
    QApplication::setPalette(paletteof(GetParam()));
    qtform::SetUp();  // useqtbackend() takes the form's palette of it
  }
  void TearDown() override {
    qtform::TearDown();
    QApplication::setPalette(desktop);
    useqtbackend();
  }

  // A control's rectangle in the window's image.
  QRect inwindow(int id, const QRect& within) const {
    return QRect(control(id)->mapTo(window(), within.topLeft()), within.size());
  }
  QRect inwindow(int id) const { return inwindow(id, control(id)->rect()); }

  QPalette desktop;
};

TEST_P(schemedform, UncheckedRadioButtonsArePlainlyVisible) {
  const QImage image = window()->grab().toImage();
  const QColor background = image.pixelColor(inwindow(idbore3498).topLeft() - QPoint(2, 2));
  for (const int id : {idbore3498, idstrokeother, iddomevolume, idchamber85, idheightbelow}) {
    SCOPED_TRACE(id);
    auto* button = control(id);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    EXPECT_GE(strongest(image, inwindow(id, indicator), background), visibleindicator);
  }
}

TEST_P(schemedform, DisabledFieldsLookDisabledAndEnabledOnesEnabled) {
  const QImage image = window()->grab().toImage();
  const QColor background = image.pixelColor(inwindow(idbore3498).topLeft() - QPoint(2, 2));
  struct field {
    int id;
    bool enabled;
  };
  for (const field each : {field{idborefield, false}, field{idheightbelowfield, false},
                           field{idgasketbore, true}, field{idintakeclose, true}}) {
    SCOPED_TRACE(each.id);
    ASSERT_EQ(control(each.id)->isEnabled(), each.enabled);
    const QRect area = inwindow(each.id);
    const double fill = contrastratio(image.pixelColor(area.center()), background);
    if (each.enabled) {
      EXPECT_GE(fill, fieldcontrast) << "an enabled field is filled unlike the window";
    } else {
      EXPECT_LT(fill, 1.05) << "a disabled field is filled as the window";
    }
    EXPECT_GE(strongestedge(image, area, background), visibleframe) << "its frame shows";
  }
}

TEST_P(schemedform, TheMenuBarHasNoPatchBehindItsItems) {
  auto* bar = window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QImage image = bar->grab().toImage();
  const QRect file = bar->actionGeometry(bar->actions().first());
  ASSERT_TRUE(file.isValid());
  // The row just inside the items' top, above their text, across the whole bar.
  const int y = file.top() + 1;
  const QColor empty = image.pixelColor(image.width() - 2, y);
  for (int x = 0; x < image.width(); ++x) {
    ASSERT_EQ(image.pixelColor(x, y), empty) << "at x " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(schemes, schemedform, ::testing::ValuesIn(schemes),
                         [](const auto& info) { return info.param.name; });

// WCAG's contrast ratios, as its own examples and tools give them.
struct contrastcase {
  std::string name;
  const char *one, *other;
  double ratio;
};
void PrintTo(const contrastcase& c, std::ostream* out) { *out << c.name; }

const contrastcase contrastcases[] = {
    {"blackonwhite", "#000000", "#ffffff", 21.0},
    {"same", "#808080", "#808080", 1.0},
    {"greyonwhite", "#767676", "#ffffff", 4.54},
    {"eitherorder", "#ffffff", "#767676", 4.54},
    {"darkgrey", "#595959", "#ffffff", 7.0},
    {"blue", "#0000ff", "#ffffff", 8.59},
    {"red", "#ff0000", "#ffffff", 4.0},
    {"adwaitawindowandbase", "#323232", "#242424", 1.21},
};

class contrastratios : public ::testing::TestWithParam<contrastcase> {};

TEST_P(contrastratios, areWCAGs) {
  EXPECT_NEAR(contrastratio(QColor(GetParam().one), QColor(GetParam().other)), GetParam().ratio,
              0.005);
}

INSTANTIATE_TEST_SUITE_P(colours, contrastratios, ::testing::ValuesIn(contrastcases),
                         [](const auto& info) { return info.param.name; });

// The light default is what the classic style was made for: its palette stays as it is.
TEST(formpalette, leavesapalettethatneedsnothingasitis) {
  const QPalette light = paletteof(schemes[2]);
  EXPECT_TRUE(formpalette(light) == light);
  for (const scheme& each : schemes) {
    SCOPED_TRACE(each.name);
    const QPalette once = formpalette(paletteof(each));
    EXPECT_TRUE(formpalette(once) == once) << "a second pass changes nothing";
  }
}

}  // namespace
