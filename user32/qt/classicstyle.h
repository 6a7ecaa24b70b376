// The application's look: Qt's classic "windows" style the form was drawn for, with the
// menu bar's overflow arrow fetched only if that button is ever drawn.
#pragma once
#include <QProxyStyle>

class classicstyle : public QProxyStyle {
 public:
  // Over the "windows" style; nullptr when Qt was built without it.
  static classicstyle* create();

  // Every QMenuBar asks for its overflow button's arrow when it is made. Reading that
  // image from Qt's resources loads every image-format plugin (and libjpeg) to find
  // which one reads PNG, for a button the form's menu bar, wide enough for its two
  // menus, never shows. The icon given here reads the real one when first drawn.
  QIcon standardIcon(StandardPixmap standardicon, const QStyleOption* option,
                     const QWidget* widget) const override;

 private:
  explicit classicstyle(QStyle* windowsstyle);
};
