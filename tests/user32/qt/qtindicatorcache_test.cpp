// Radio indicators drawn from images made once a look are the pixels the windows style
// draws itself, in every state, under light and dark colours, over the window or a
// coloured parent, the first time and from the image; where an image cannot stand for
// the drawing (a scaled painter, a patterned background) the style draws as before. The
// form's thirty radio buttons need one image a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <memory>
#include <ostream>
#include <string>

#include "form/ids.h"
#include "tests/user32/qt/qtform.h"
#include "user32/qt/classicstyle.h"
#include "user32/qt/formpalette.h"

namespace {

enum class colours { light, dark };
enum class backdrop { window, colouredparent, patternedparent };

struct lookcase {
  std::string name;
  bool checked, enabled, down, focused;
  colours scheme;
  backdrop under;
  bool scaled = false;
};
void PrintTo(const lookcase& c, std::ostream* out) {
  *out << c.name;
}

const lookcase lookcases[] = {
    {"unchecked", false, true, false, false, colours::light, backdrop::window},
    {"checked", true, true, false, false, colours::light, backdrop::window},
    {"disabled", false, false, false, false, colours::light, backdrop::window},
    {"disabledchecked", true, false, false, false, colours::light, backdrop::window},
    {"pressed", false, true, true, false, colours::light, backdrop::window},
    {"pressedchecked", true, true, true, false, colours::light, backdrop::window},
    {"focused", false, true, false, true, colours::light, backdrop::window},
    {"darkunchecked", false, true, false, false, colours::dark, backdrop::window},
    {"darkchecked", true, true, false, false, colours::dark, backdrop::window},
    {"darkdisabled", false, false, false, false, colours::dark, backdrop::window},
    {"colouredparent", false, true, false, false, colours::light, backdrop::colouredparent},
    {"colouredparentchecked", true, true, false, false, colours::dark, backdrop::colouredparent},
    {"patternedparent", true, true, false, false, colours::light, backdrop::patternedparent},
    {"scaledpainter", true, true, false, false, colours::light, backdrop::window, true},
};

QPalette schemeof(colours scheme) {
  QPalette palette = QApplication::palette();
  if (scheme == colours::dark) {
    palette = QPalette(QColor("#323232"), QColor("#323232"));
    palette.setColor(QPalette::Base, QColor("#242424"));
    palette = formpalette(palette);
  }
  return palette;
}

// The radio button of the case in a window, on a parent of its own that fills its
// background or not, drawn with the style given.
QImage drawn(const lookcase& c, QStyle* style) {
  auto window = std::make_unique<QWidget>();
  window->setPalette(schemeof(c.scheme));
  auto* parent = new QWidget(window.get());
  if (c.under != backdrop::window) {
    parent->setAutoFillBackground(true);
    QPalette coloured = parent->palette();
    if (c.under == backdrop::colouredparent) {
      coloured.setColor(QPalette::Window, QColor("#6a8cb0"));
    } else {
      coloured.setBrush(QPalette::Window, QBrush(QColor("#6a8cb0"), Qt::Dense4Pattern));
    }
    parent->setPalette(coloured);
  }
  auto* radio = new QRadioButton(QStringLiteral("3.875"), parent);
  radio->setStyle(style);
  radio->setAutoExclusive(false);
  radio->setChecked(c.checked);
  radio->setEnabled(c.enabled);
  radio->setDown(c.down);
  radio->setGeometry(8, 8, 100, 24);
  parent->setGeometry(4, 4, 112, 40);
  window->resize(120, 48);
  window->show();
  if (c.focused) radio->setFocus(Qt::TabFocusReason);
  QImage image(c.scaled ? QSize(240, 96) : QSize(120, 48), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  if (c.scaled) painter.scale(2, 2);
  window->render(&painter);
  return image;
}

class indicatorlooks : public ::testing::TestWithParam<lookcase> {};

TEST_P(indicatorlooks, arethepixelsthestyledrawsitself) {
  const std::unique_ptr<classicstyle> classic(classicstyle::create());
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
  ASSERT_NE(classic, nullptr);
  ASSERT_NE(windows, nullptr);
  const QImage theirs = drawn(GetParam(), windows.get());
  EXPECT_EQ(drawn(GetParam(), classic.get()), theirs) << "drawn to make the image";
  EXPECT_EQ(drawn(GetParam(), classic.get()), theirs) << "from the image";
  const bool imagefits = GetParam().under != backdrop::patternedparent && !GetParam().scaled;
  EXPECT_EQ(classic->cachedindicators(), imagefits ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(looks, indicatorlooks, ::testing::ValuesIn(lookcases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, TheFormsRadioButtonsNeedOneImageALook) {
  auto* style = dynamic_cast<classicstyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  CheckRadioButton(dialog, idheightzero, idheightabove, idheightzero);
  EnableWindow(GetDlgItem(dialog, idbore3875), FALSE);
  window()->grab();
  // Unchecked, checked, and one disabled: thirty buttons, three images.
  EXPECT_EQ(style->cachedindicators(), 3u);
  window()->grab();
  EXPECT_EQ(style->cachedindicators(), 3u) << "painted again from the same images";
}

}  // namespace
