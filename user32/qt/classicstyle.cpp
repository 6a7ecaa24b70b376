// The classic style and the icon that asks the style for its image only when drawn.
#include "user32/qt/classicstyle.h"

#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>
#include <algorithm>

namespace {

// An icon that stands for one of the style's standard icons and fetches it on first use.
// It is never null, as the real one is not, so the button sizes itself as before.
class deferredstandardicon : public QIconEngine {
 public:
  deferredstandardicon(const QStyle* style, QStyle::StandardPixmap which)
      : style(style), which(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State state) override {
    real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return real().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return real().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return real().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("deferredstandardicon"); }
  QIconEngine* clone() const override { return new deferredstandardicon(*this); }

 private:
  QIcon& real() {
    if (!fetched && style != nullptr) {
      loaded = style->standardIcon(which);
      fetched = true;
    }
    return loaded;
  }

  QPointer<const QStyle> style;
  QStyle::StandardPixmap which;
  bool fetched = false;
  QIcon loaded;
};

}  // namespace

classicstyle* classicstyle::create() {
  QStyle* windowsstyle = QStyleFactory::create(QStringLiteral("windows"));
  return windowsstyle != nullptr ? new classicstyle(windowsstyle) : nullptr;
}

classicstyle::classicstyle(QStyle* windowsstyle) : QProxyStyle(windowsstyle) {}

QIcon classicstyle::standardIcon(StandardPixmap standardicon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (standardicon == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
    return QIcon(new deferredstandardicon(baseStyle(), standardicon));
  }
  return QProxyStyle::standardIcon(standardicon, option, widget);
}

int classicstyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  const int own = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric != PM_ExclusiveIndicatorWidth && metric != PM_ExclusiveIndicatorHeight) return own;
  // The style's own size suits the fonts it was drawn for; a larger font's letters stand
  // higher than it, and the indicator follows them: their ascent.
  if (option != nullptr) return std::max(own, option->fontMetrics.ascent());
  if (widget != nullptr) return std::max(own, widget->fontMetrics().ascent());
  return own;
}

void classicstyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == CE_MenuBarItem && widget != nullptr) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      QStyleOptionMenuItem onbar = *item;
      onbar.palette.setBrush(QPalette::Button, item->palette.brush(QPalette::Window));
      QProxyStyle::drawControl(element, &onbar, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void classicstyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element == PE_IndicatorRadioButton && indicators.draw(*baseStyle(), option, painter, widget)) {
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}
