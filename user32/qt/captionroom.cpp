// The least base width at which every caption fits.
#include "user32/qt/captionroom.h"

#include <QFontMetrics>
#include <QStyleOption>
#include <vector>

namespace {

// A caption's width in pixels, and the pixels of its control that are not for the text.
struct caption {
  int dialogwidth;  // the control's width in dialog units
  int chrome;       // the indicator, margins or frame beside the text
  int text;
};

// What each kind of control draws beside its caption; -1 for those whose text is not a
// caption that must fit (an edit's is the operator's, a group box's sits in its frame).
// The indicator's size follows the font, which the option carries.
int chromeof(controlkind kind, const QStyle& style, const QStyleOption& option) {
  switch (kind) {
    case controlkind::label:
      return 0;  // static text starts at the control's left edge
    case controlkind::radiobutton:
      return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option) +
             style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option);
    case controlkind::pushbutton:
    case controlkind::defpushbutton:
      return 2 * (style.pixelMetric(QStyle::PM_ButtonMargin) +
                  style.pixelMetric(QStyle::PM_ButtonDefaultIndicator) +
                  style.pixelMetric(QStyle::PM_DefaultFrameWidth));
    case controlkind::edit:
    case controlkind::groupbox:
    case controlkind::custom:  // draws itself
      return -1;
  }
  return -1;
}

bool allfit(const std::vector<caption>& captions, const dialogbaseunits& units) {
  for (const caption& each : captions) {
    if (each.text + each.chrome > dialogxtopixels(units, each.dialogwidth)) return false;
  }
  return true;
}

}  // namespace

dialogbaseunits fittingbaseunits(const dialogtemplate& source, const QFont& font,
                                 const QStyle& style) {
  const QFontMetrics metrics(font);
  QStyleOption option;
  option.fontMetrics = metrics;
  std::vector<caption> captions;
  for (const controltemplate& row : source.controls) {
    const int chrome = chromeof(row.kind, style, option);
    if (chrome < 0 || row.caption.empty()) continue;
    // The & of a mnemonic is not drawn.
    QString text =
        QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
    text.remove(QLatin1Char('&'));
    captions.push_back({row.width, chrome, metrics.horizontalAdvance(text)});
  }
  dialogbaseunits units = baseunitsof(font);
  // Twice the font's own width is far beyond any face's spread: a caption that still does
  // not fit is wider than its control in any font, and is left as the template has it.
  const int widest = 2 * units.x;
  dialogbaseunits raised = units;
  while (raised.x <= widest && !allfit(captions, raised)) ++raised.x;
  return raised.x <= widest ? raised : units;
}
