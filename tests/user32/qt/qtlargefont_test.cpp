// The form at a large desktop font, or on a small screen: radio indicators as large as the
// letters beside them, and a window larger than the screen's area kept within it, the form
// scrolling inside so that every control can still be reached.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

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
  EXPECT_GE(drawn, std::max(own, letters) - 1) << "letters " << letters << ", own " << own;
  EXPECT_LE(drawn, std::max(own, letters) + 1);
}

INSTANTIATE_TEST_SUITE_P(points, indicatorsizes,
                         ::testing::Values(fontcase{"small", 6}, fontcase{"template", 8},
                                           fontcase{"large", 14}, fontcase{"huge", 24}),
                         [](const auto& info) { return std::string(info.param.name); });

QRect availablearea(QWidget* window) {
  QScreen* screen = window->screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The offscreen screen is 800 by 600 pixels, less than the form needs at the desktop's
// font: the window keeps within it, frame and all, and the form scrolls.
TEST_F(qtform, AWindowLargerThanTheScreenFitsItAndScrollsTheForm) {
  auto* form = dynamic_cast<formdialog*>(window());
  ASSERT_NE(form, nullptr);
  const QRect area = availablearea(window());
  const QSize whole = form->clientarea()->size();
  if (whole.height() <= area.height() && whole.width() <= area.width())
    GTEST_SKIP() << "the form fits this screen";
  EXPECT_TRUE(area.contains(window()->frameGeometry())) << "the whole window on the screen";
  EXPECT_TRUE(form->scroller()->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->clientarea()->size(), whole) << "the form keeps its size, and scrolls";
}

// Whatever the focus moves to is scrolled into view, the last control as much as the
// first: the Calculate button at the bottom of the form can be reached.
TEST_F(qtform, TheFocusedControlIsScrolledIntoView) {
  auto* form = dynamic_cast<formdialog*>(window());
  ASSERT_NE(form, nullptr);
  QWidget* viewport = form->scroller()->viewport();
  for (int id : {idcalculate, idbore3498, idgasketthickness, idcalculate}) {
    SCOPED_TRACE(id);
    focus(id);
    const QRect placed(control(id)->mapTo(viewport, QPoint(0, 0)), control(id)->size());
    EXPECT_TRUE(viewport->rect().contains(placed)) << "the control is seen whole";
  }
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
