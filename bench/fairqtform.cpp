// A floor for the start-up benchmark that draws what the program draws: the calculator's
// form written the obvious way in plain Qt Widgets, one QDialog with a menu bar and the
// same controls in group boxes, at the same pixels, in the same texts, font and style, in
// the same window (a normal, sizeable one with the program's name and icon), its fields
// named for screen readers as the program names them. What the program costs beyond this
// is the cost of its layer and its reading of the resource script. The controls are copied
// from resources/compcalc.rc; keep them alike.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "desktop/desktopidentity.h"

namespace {

enum class kind { group, radio, edit, label, button };
// How a control starts: the fields of an option are disabled until their radio button is
// chosen, and the piston starts flush with the deck.
enum start { plain, disabled, checked };

// One control of dialog 102: its text and rectangle in dialog units, how it starts, and a
// field's name for screen readers.
struct control {
  kind type;
  const char* text;
  int x, y, width, height;
  start state;
  const char* name = nullptr;
};

const control form[] = {
    {kind::group, "Bore", 4, 4, 128, 90, plain},
    {kind::radio, "3.498", 20, 15, 40, 16, plain},
    {kind::radio, "3.515", 20, 30, 40, 16, plain},
    {kind::radio, "3.563", 20, 45, 40, 16, plain},
    {kind::radio, "3.813", 20, 60, 40, 16, plain},
    {kind::radio, "Other:", 20, 75, 35, 16, plain},
    {kind::edit, "", 55, 78, 25, 10, disabled, "Bore, other"},
    {kind::radio, "3.875", 80, 15, 40, 16, plain},
    {kind::radio, "3.938", 80, 30, 40, 16, plain},
    {kind::radio, "4.125", 80, 45, 40, 16, plain},
    {kind::radio, "4.250", 80, 60, 40, 16, plain},
    {kind::group, "Stroke", 134, 4, 128, 90, plain},
    {kind::radio, "3.125", 152, 15, 40, 16, plain},
    {kind::radio, "3.600", 152, 30, 40, 16, plain},
    {kind::radio, "3.625", 152, 45, 40, 16, plain},
    {kind::radio, "3.813", 152, 60, 40, 16, plain},
    {kind::radio, "Other:", 152, 75, 35, 16, plain},
    {kind::edit, "", 187, 78, 25, 10, disabled, "Stroke, other"},
    {kind::radio, "4.000", 212, 15, 40, 16, plain},
    {kind::radio, "4.250", 212, 30, 40, 16, plain},
    {kind::radio, "4.375", 212, 45, 40, 16, plain},
    {kind::radio, "4.625", 212, 60, 40, 16, plain},
    {kind::group, "Piston Dome", 4, 100, 128, 60, plain},
    {kind::radio, "Dome volume:", 20, 110, 70, 16, plain},
    {kind::edit, "", 90, 113, 25, 10, disabled, "Piston Dome, dome volume"},
    {kind::radio, "1\" down volume:", 20, 125, 70, 16, plain},
    {kind::edit, "", 90, 128, 25, 10, disabled, "Piston Dome, 1\" down volume"},
    {kind::group, "Chamber", 134, 100, 128, 60, plain},
    {kind::radio, "62cc (XB)", 152, 110, 45, 16, plain},
    {kind::radio, "67cc (XL)", 152, 125, 45, 16, plain},
    {kind::radio, "Other:", 152, 140, 35, 16, plain},
    {kind::edit, "", 187, 143, 25, 10, disabled, "Chamber, other"},
    {kind::radio, "78cc (EV)", 212, 110, 45, 16, plain},
    {kind::radio, "85cc (TC)", 212, 125, 45, 16, plain},
    {kind::group, "Piston Height", 4, 165, 128, 60, plain},
    {kind::radio, "Zero", 20, 175, 70, 16, checked},
    {kind::radio, "Below deck:", 20, 190, 60, 16, plain},
    {kind::edit, "", 80, 193, 25, 10, disabled, "Piston Height, below deck"},
    {kind::radio, "Above deck:", 20, 205, 60, 16, plain},
    {kind::edit, "", 80, 208, 25, 10, disabled, "Piston Height, above deck"},
    {kind::group, "Head Gasket", 134, 165, 128, 60, plain},
    {kind::label, "Bore size:", 152, 178, 35, 16, plain},
    {kind::edit, "", 187, 178, 25, 10, plain, "Bore size"},
    {kind::label, "Thickness:", 152, 193, 35, 16, plain},
    {kind::edit, ".030", 187, 193, 25, 10, plain, "Thickness"},
    {kind::group, "Cam Timing", 4, 230, 258, 105, plain},
    {kind::label, "Intake Valve .053 Close Timing:", 20, 243, 105, 16, plain},
    {kind::edit, "", 125, 243, 25, 10, plain, "Intake Valve .053 Close Timing"},
    {kind::label, "Connecting Rod Length:", 20, 258, 105, 16, plain},
    {kind::edit, "", 125, 258, 25, 10, plain, "Connecting Rod Length"},
    {kind::label, "Enter These Values to Calculate Corrected Compression Ratio (Optional)", 20, 273,
     230, 16, plain},
    {kind::label, "Common Rod Lengths:", 20, 288, 230, 16, plain},
    {kind::label, "Sportster/XB12: 6.926    XB9: 7.270", 30, 303, 220, 16, plain},
    {kind::label, "Evo Big Twin: 7.440      Twin Cam: 7.666", 30, 318, 220, 16, plain},
    {kind::button, "CALCULATE COMPRESSION RATIO", 63, 345, 130, 14, plain},
};
constexpr int dialogwidth = 264, dialogheight = 375;

// Dialog units to pixels as the program turns them (user32/qt/dialogunits.cpp): base units
// from the font's 52 letters and height, each value rounded to the nearest pixel, halves
// away from zero.
int muldiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  return static_cast<int>(product >= 0 ? (product + c / 2) / c : (product - c / 2) / c);
}

struct baseunits {
  int x, y;
};

baseunits baseunitsof(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(letters / 26 + 1) / 2, metrics.height()};
}

// The width unit raised until every caption fits its control in the font, as the program
// lays out its form in a face the template was not drawn for (user32/qt/captionroom.cpp).
baseunits fitting(baseunits units, const QFont& font, const QStyle& style) {
  const QFontMetrics metrics(font);
  const int radio = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  const int button = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin) +
                          style.pixelMetric(QStyle::PM_ButtonDefaultIndicator) +
                          style.pixelMetric(QStyle::PM_DefaultFrameWidth));
  struct caption {
    int width, needed;
  };
  std::vector<caption> captions;
  for (const control& item : form) {
    const int beside = item.type == kind::label    ? 0
                       : item.type == kind::radio  ? radio
                       : item.type == kind::button ? button
                                                   : -1;
    if (beside >= 0) {
      captions.push_back(
          {item.width, beside + metrics.horizontalAdvance(QString::fromLatin1(item.text))});
    }
  }
  const auto allfit = [&captions](const baseunits& tried) {
    for (const caption& each : captions) {
      if (each.needed > muldiv(each.width, tried.x, 4)) return false;
    }
    return true;
  };
  baseunits raised = units;
  while (raised.x <= 2 * units.x && !allfit(raised)) ++raised.x;
  return raised.x <= 2 * units.x ? raised : units;
}

QRect pixels(const baseunits& units, const control& item) {
  return QRect(muldiv(item.x, units.x, 4), muldiv(item.y, units.y, 8),
               muldiv(item.width, units.x, 4), muldiv(item.height, units.y, 8));
}

QWidget* makecontrol(const control& item, QWidget* parent) {
  const QString text = QString::fromLatin1(item.text);
  switch (item.type) {
    case kind::group:
      return new QGroupBox(text, parent);
    case kind::radio:
      return new QRadioButton(text, parent);
    case kind::edit:
      return new QLineEdit(text, parent);
    case kind::label: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case kind::button: {
      auto* button = new QPushButton(text, parent);
      button->setDefault(true);
      return button;
    }
  }
  return nullptr;
}

// The program's menus (resources/compcalc.rc), Open and Save on Ctrl+O and Ctrl+S as its
// accelerators have them; an item the plain form has no dialog for does nothing.
void addmenus(QDialog& dialog, QVBoxLayout* layout) {
  auto* bar = new QMenuBar(&dialog);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open Build..."))
      ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  file->addAction(QStringLiteral("&Save Build"))
      ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  file->addAction(QStringLiteral("Save Build &As..."));
  file->addSeparator();
  QObject::connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, &dialog,
                   &QDialog::reject);
  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->addAction(QStringLiteral("&Intake Closing from Cam Card..."));
  tools->addAction(QStringLiteral("&Target Compression..."));
  tools->addAction(QStringLiteral("Cranking at &Altitude..."));
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  QObject::connect(help->addAction(QStringLiteral("&About...")), &QAction::triggered, &dialog,
                   [&dialog] {
                     QMessageBox::about(&dialog, QStringLiteral("About"),
                                        QStringLiteral("Engine Compression Calculator"));
                   });
  layout->setMenuBar(bar);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  takedesktopidentity();
  QApplication::setStyle(QStringLiteral("windows"));

  // A normal application window, sizeable, with minimise and maximise boxes; the form in
  // the desktop's font, the application's.
  QDialog dialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  dialog.setWindowTitle(QStringLiteral("Engine Compression Calculator"));
  const baseunits units = fitting(baseunitsof(dialog.font()), dialog.font(), *dialog.style());

  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  addmenus(dialog, layout);
  auto* client = new QWidget(&dialog);
  client->setFixedSize(muldiv(dialogwidth, units.x, 4), muldiv(dialogheight, units.y, 8));
  layout->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);

  // Each group box holds the controls after it that lie within it, placed relative to it;
  // radio buttons that share a group box exclude each other.
  QWidget* group = client;
  QRect grouprect;
  for (const control& item : form) {
    const QRect rect = pixels(units, item);
    const bool inside = item.type != kind::group && grouprect.contains(rect);
    QWidget* parent = inside ? group : client;
    QWidget* widget = makecontrol(item, parent);
    widget->setGeometry(parent == client ? rect : rect.translated(-grouprect.topLeft()));
    widget->setEnabled(item.state != disabled);
    if (item.state == checked) static_cast<QRadioButton*>(widget)->setChecked(true);
    if (item.name != nullptr) widget->setAccessibleName(QString::fromLatin1(item.name));
    if (item.type == kind::radio && inside) {
      widget->setAccessibleDescription(static_cast<QGroupBox*>(group)->title());
    }
    if (item.type == kind::group) {
      group = widget;
      grouprect = rect;
    }
  }

  dialog.adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    dialog.move(area.center() - dialog.rect().center());
  }
  dialog.show();
  dialog.activateWindow();  // with no window manager nothing else gives it the focus
  return application.exec();
}
