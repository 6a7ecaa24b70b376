// The form at a large desktop font, or on a small screen: radio indicators as large as the
// letters beside them, and a window larger than the screen's area kept within it, the form
// scrolling inside so that every control can still be reached.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "form/ids.h"
#include "tests/user32/qt/qtform.h"
#include "user32/qt/formdialog.h"

namespace {

// The height of what the button draws in its indicator's column, which holds no text: the
// rows with any pixel unlike the backdrop.
int drawnindicatorheight(QRadioButton* button) {
  QImage image(button->size(), QImage::Format_ARGB32);
  const QColor backdrop = button->palette().color(QPalette::Window);
  image.fill(backdrop);
  button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect column = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option,
                                                       button);
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = column.left(); x <= column.right() && x < image.width(); ++x)
      if (image.pixel(x, y) != backdrop.rgb()) {
        if (top < 0) top = y;
        bottom = y;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

struct fontcase {
  const char* name;
  int points;
};

class indicatorsizes : public qtform, public ::testing::WithParamInterface<fontcase> {};

// The form's own radio button, in the style the form is drawn in, at the font's size: the
// indicator stands at least as high as the caption's letters, and never below the style's
// own size.
TEST_P(indicatorsizes, GrowWithTheCaptionsFont) {
  auto* button = qobject_cast<QRadioButton*>(control(idbore3875));
  ASSERT_NE(button, nullptr);
  QFont font = button->font();
  font.setPointSize(GetParam().points);
  button->setFont(font);
  button->resize(button->sizeHint().expandedTo(button->size()));
  SendMessageA(GetDlgItem(dialog, idbore3875), BM_CLICK, 0, 0);  // the dot drawn too
  deliver();
  const int own = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
  const int letters = QFontMetrics(font).ascent();
  const int drawn = drawnindicatorheight(button);
  // The style's circle stays a pixel or two inside its square.
  EXPECT_GE(drawn, std::max(own, letters) - 3) << "letters " << letters << ", own " << own;
  EXPECT_LE(drawn, std::max(own, letters) + 1);
}

INSTANTIATE_TEST_SUITE_P(points, indicatorsizes,
                         ::testing::Values(fontcase{"small", 6}, fontcase{"template", 8},
                                           fontcase{"large", 14}, fontcase{"huge", 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen's area smaller than the window the form needs, as a fraction of it.
struct screencase {
  const char* name;
  double width, height;
};

class smallscreens : public qtform, public ::testing::WithParamInterface<screencase> {};

// The window keeps within the area, frame and all; the form keeps its size and scrolls
// along whichever side is short, and whatever the focus moves to is scrolled into view, the
// Calculate button at the bottom as much as the first button.
TEST_P(smallscreens, TheWindowFitsTheAreaAndTheFormScrolls) {
  const screencase& c = GetParam();
  auto* form = dynamic_cast<formdialog*>(window());
  ASSERT_NE(form, nullptr);
  const QSize whole = form->clientarea()->size();
  const QSize chrome = window()->frameGeometry().size() - form->scroller()->size();
  const QSize needed = whole + chrome;
  const QSize area(static_cast<int>(needed.width() * c.width),
                   static_cast<int>(needed.height() * c.height));
  form->fitwithin(area, chrome);
  pumpqt();
  EXPECT_LE(window()->frameGeometry().width(), area.width());
  EXPECT_LE(window()->frameGeometry().height(), area.height());
  EXPECT_EQ(form->clientarea()->size(), whole) << "the form keeps its size";
  EXPECT_EQ(form->scroller()->verticalScrollBar()->isVisible(), c.height < 1);
  EXPECT_EQ(form->scroller()->horizontalScrollBar()->isVisible(), c.width < 1);
  QWidget* viewport = form->scroller()->viewport();
  for (int id : {idcalculate, idbore3498, idstroke4625, idgasketthickness, idcalculate}) {
    SCOPED_TRACE(id);
    focus(id);
    const QRect placed(control(id)->mapTo(viewport, QPoint(0, 0)), control(id)->size());
    EXPECT_TRUE(viewport->rect().contains(placed)) << "the control is seen whole";
  }
}

INSTANTIATE_TEST_SUITE_P(areas, smallscreens,
                         ::testing::Values(screencase{"short", 1.2, 0.5},
                                           screencase{"narrow", 0.5, 1.5},
                                           screencase{"small", 0.6, 0.6}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window is placed on its screen fitted to the screen's area.
TEST_F(qtform, TheWindowIsOnItsScreenWhole) {
  QScreen* screen = window()->screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->availableGeometry().contains(window()->frameGeometry()));
}

// A form that fits has no scroll bars and a window just its size.
TEST_F(qtform, AFormThatFitsHasNoScrollBars) {
  auto* form = dynamic_cast<formdialog*>(window());
  ASSERT_NE(form, nullptr);
  form->fitwithin(QSize(4000, 4000), QSize(0, 0));
  pumpqt();
  EXPECT_FALSE(form->scroller()->verticalScrollBar()->isVisible());
  EXPECT_FALSE(form->scroller()->horizontalScrollBar()->isVisible());
  EXPECT_EQ(form->scroller()->size(), form->clientarea()->size());
}

}  // namespace
