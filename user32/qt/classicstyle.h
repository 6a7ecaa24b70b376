// The application's look: Qt's classic "windows" style the form was drawn for, with the
// menu bar's overflow arrow fetched only if that button is ever drawn, the menu bar's
// items on the bar's own background, and each look of a radio indicator drawn once.
#pragma once
#include <QProxyStyle>

#include "user32/qt/indicatorcache.h"

class classicstyle : public QProxyStyle {
 public:
  // Over the "windows" style; nullptr when Qt was built without it.
  static classicstyle* create();

  // Every QMenuBar asks for its overflow button's arrow when it is made. Reading that
  // image from Qt's resources loads every image-format plugin (and libjpeg) to find
  // which one reads PNG, for a button the form's menu bar never shows: the form is
  // wider than the titles of all its menus. The icon given here reads the real one when
  // first drawn.
  QIcon standardIcon(StandardPixmap standardicon, const QStyleOption* option,
                     const QWidget* widget) const override;

  // The windows style fills each menu bar item with the Button colour and leaves the rest
  // of the bar in the Window colour. Where a scheme makes the two differ (many dark ones),
  // the menus' titles would sit on patches of their own; here the items take the Window's.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

  // A radio indicator is as large as its caption's letters, as Windows sizes it by the
  // dialog's font: at a large desktop font it grows with the text.
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

  // Radio indicators come from indicatorcache: the same pixels, drawn once a look.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  // The looks of radio indicator drawn so far, each kept as an image.
  std::size_t cachedindicators() const { return indicators.images(); }

 private:
  explicit classicstyle(QStyle* windowsstyle);

  mutable indicatorcache indicators;  // filled while drawing, which Qt asks of a const style
};
