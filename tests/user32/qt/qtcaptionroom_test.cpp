// Every caption of the form fits its control, in the desktop's font at any size: a label
// keeps to one line, a radio button and the push button show their whole text. The form
// grows with the font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "form/ids.h"
#include "tests/user32/qt/qtform.h"
#include "user32/qt/captionroom.h"
#include "user32/qt/windowbinding.h"

namespace {

QString textof(const controltemplate& row) {
  return QString::fromLatin1(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
}

// Whether the widget shows its whole caption on one line at its width, by Qt's own measure
// of the widget.
::testing::AssertionResult showswhole(QWidget* widget) {
  const int width = widget->width();
  int needed = 0;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    needed = label->fontMetrics().horizontalAdvance(label->text()) +
             (label->width() - label->contentsRect().width());
  } else if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QPushButton*>(widget)) {
    needed = widget->sizeHint().width();
  } else {
    return ::testing::AssertionSuccess();
  }
  if (needed <= width) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << widget->metaObject()->className() << " needs " << needed << " pixels, has " << width;
}

// A widget as the form builds it, for one row of the template.
std::unique_ptr<QWidget> widgetfor(const controltemplate& row, const QFont& font, QStyle* style) {
  std::unique_ptr<QWidget> widget;
  switch (row.kind) {
    case controlkind::label: {
      auto* label = new QLabel(textof(row));
      label->setWordWrap(true);
      widget.reset(label);
      break;
    }
    case controlkind::radiobutton:
      widget.reset(new QRadioButton(textof(row)));
      break;
    case controlkind::pushbutton:
    case controlkind::defpushbutton:
      widget.reset(new QPushButton(textof(row)));
      break;
    default:
      return nullptr;
  }
  widget->setStyle(style);
  widget->setFont(font);
  return widget;
}

TEST_F(qtform, EveryCaptionFitsItsControl) {
  for (HWND control : dialog->children) {
    QWidget* widget = viewof(control);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(showswhole(widget)) << control->text;
  }
}

TEST(captionroom, everycaptionfitsandtheformgrowsatanyfontsize) {
  const dialogtemplate& form = *finddialogtemplate(iddialog);
  QStyle* style = QApplication::style();
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  dialogbaseunits previous{0, 0};
  for (const int points : {6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 24}) {
    SCOPED_TRACE(points);
    font.setPointSize(points);
    const dialogbaseunits units = fittingbaseunits(form, font, *style);
    EXPECT_GE(units.x, previous.x);
    EXPECT_GE(units.y, previous.y);
    EXPECT_GE(units.x, baseunitsof(font).x);
    EXPECT_EQ(units.y, baseunitsof(font).y);
    previous = units;
    for (const controltemplate& row : form.controls) {
      std::unique_ptr<QWidget> widget = widgetfor(row, font, style);
      if (widget == nullptr) continue;
      widget->setGeometry(dialogrecttopixels(units, row.x, row.y, row.width, row.height));
      EXPECT_TRUE(showswhole(widget.get())) << row.caption;
    }
  }
  EXPECT_GT(previous.x, baseunitsof(QFont(font.family(), 6)).x * 2) << "the form grew";
}

}  // namespace
