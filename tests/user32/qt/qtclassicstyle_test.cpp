// The application's classic style draws exactly as Qt's "windows" style: the icons it
// defers (the menu bar's overflow arrow) and the ones it passes on, and the form's
// controls in each state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "user32/qt/classicstyle.h"

namespace {

// A fresh pair for each test, owned here. A widget does not take ownership of the style it is
// given, so the pair has to outlive the widgets drawn with it.
struct bothstyles {
  std::unique_ptr<QStyle> classic{classicstyle::create()};
  std::unique_ptr<QStyle> windows{QStyleFactory::create(QStringLiteral("windows"))};
};

// ---- Standard icons ------------------------------------------------------------------

struct iconcase {
  std::string name;
  QStyle::StandardPixmap which;
};
void PrintTo(const iconcase& c, std::ostream* out) { *out << c.name; }

const iconcase iconcases[] = {
    // Deferred until drawn.
    {"menubaroverflow", QStyle::SP_ToolBarHorizontalExtensionButton},
    // Passed straight on: the program's message boxes.
    {"errorbox", QStyle::SP_MessageBoxCritical},
    {"informationbox", QStyle::SP_MessageBoxInformation},
};

class classicicons : public ::testing::TestWithParam<iconcase> {};

TEST_P(classicicons, drawnasthewindowsstyledrawsthem) {
  bothstyles styles;
  ASSERT_NE(styles.classic, nullptr);
  ASSERT_NE(styles.windows, nullptr);
  const QIcon ours = styles.classic->standardIcon(GetParam().which);
  const QIcon theirs = styles.windows->standardIcon(GetParam().which);
  // Two null icons would agree in every comparison below, so an empty one is ruled out first.
  ASSERT_FALSE(ours.isNull());
  EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
  for (const int size : {16, 32}) {
    SCOPED_TRACE(size);
    // An icon may offer less than the size asked for, so the size it settles on is compared as
    // well as the pixels.
    EXPECT_EQ(ours.actualSize(QSize(size, size)), theirs.actualSize(QSize(size, size)));
    // QImage compares pixel by pixel, which QPixmap has no operator for.
    EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage());
    // A copy of the icon, as a tool button keeps, draws the same too.
    const QIcon copy = ours;
    EXPECT_EQ(copy.pixmap(size, QIcon::Disabled).toImage(),
              theirs.pixmap(size, QIcon::Disabled).toImage());
  }
}

INSTANTIATE_TEST_SUITE_P(icons, classicicons, ::testing::ValuesIn(iconcases),
                         [](const auto& info) { return info.param.name; });

// ---- The form's controls -------------------------------------------------------------

struct controlcase {
  std::string name;
  // A recipe, not a widget: the table is initialised before main, and Qt aborts if a QWidget is
  // made while there is no QApplication. It also lets a test make two equal widgets, one for each
  // style.
  std::function<QWidget*()> make;
};
void PrintTo(const controlcase& c, std::ostream* out) { *out << c.name; }

// Hands the same pointer back as a QWidget, so a case can build and disable in one expression.
// Ownership stays with whoever called the recipe.
template <typename widget>
QWidget* disabled(widget* made) {
  made->setEnabled(false);
  return made;
}

QRadioButton* checkedradio() {
  auto* radio = new QRadioButton(QStringLiteral("3.875"));
  radio->setChecked(true);
  return radio;
}

QPushButton* defaultbutton() {
  auto* button = new QPushButton(QStringLiteral("CALCULATE COMPRESSION RATIO"));
  button->setDefault(true);
  return button;
}

// The bar owns the menus it adds, so deleting the bar frees them too.
QMenuBar* menubar() {
  auto* bar = new QMenuBar;
  bar->addMenu(QStringLiteral("&File"));
  bar->addMenu(QStringLiteral("&Help"));
  return bar;
}

const controlcase controlcases[] = {
    {"radiobutton", [] { return new QRadioButton(QStringLiteral("3.498")); }},
    {"checkedradiobutton", [] { return checkedradio(); }},
    {"disabledradiobutton", [] { return disabled(checkedradio()); }},
    {"groupbox", [] { return new QGroupBox(QStringLiteral("Bore")); }},
    {"edit", [] { return new QLineEdit(QStringLiteral(".030")); }},
    {"disablededit", [] { return disabled(new QLineEdit); }},
    {"defaultbutton", [] { return defaultbutton(); }},
    {"menubar", [] { return menubar(); }},
};

class classiccontrols : public ::testing::TestWithParam<controlcase> {};

// Shown, so that children placed by the widget itself (the overflow button) are drawn.
QImage drawn(QWidget* widget, QStyle* style) {
  // The style goes on before the widget is shown, so its first layout and painting already use it.
  widget->setStyle(style);
  // A width over 100 is kept and anything else becomes 180, so 100 gives 180 and 640 stays 640.
  // The height is 28 either way, and both widgets of a pair come out the same size.
  widget->resize(widget->width() > 100 ? widget->width() : 180, 28);
  widget->show();
  return widget->grab().toImage();
}

TEST_P(classiccontrols, drawnasthewindowsstyledrawsthem) {
  // Declared before the widgets and so destroyed after them, since they still point to these
  // styles while being deleted.
  bothstyles styles;
  ASSERT_NE(styles.classic, nullptr);
  ASSERT_NE(styles.windows, nullptr);
  const std::unique_ptr<QWidget> ours(GetParam().make());
  const std::unique_ptr<QWidget> theirs(GetParam().make());
  EXPECT_EQ(drawn(ours.get(), styles.classic.get()), drawn(theirs.get(), styles.windows.get()));
}

INSTANTIATE_TEST_SUITE_P(controls, classiccontrols, ::testing::ValuesIn(controlcases),
                         [](const auto& info) { return info.param.name; });

// A menu bar takes its overflow arrow when it is made, from the application's style.
TEST(classicmenubar, toonarrowforitsmenusshowstheoverflowarrow) {
  // The bar below is given no style of its own. Under any other application style the comparison
  // would say nothing about the classic one.
  ASSERT_NE(dynamic_cast<classicstyle*>(QApplication::style()), nullptr);
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
  const std::unique_ptr<QMenuBar> bar(menubar());
  // Too narrow for File and Help, which makes the bar put its menus behind the overflow button.
  bar->setFixedWidth(24);
  bar->show();
  // The button is Qt's own child of the bar and is found by the object name Qt gives it.
  auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(overflow, nullptr);
  ASSERT_TRUE(overflow->isVisible());
  // One bar is grabbed twice with only the icon changed in between, so a difference can come only
  // from the arrow.
  const QImage ours = bar->grab().toImage();
  overflow->setIcon(windows->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
  EXPECT_EQ(ours, bar->grab().toImage());
}

}  // namespace
