// Dialog units to pixels with the rounding the dialog manager uses.
#include "user32/qt/dialogunits.h"

#include <QFontMetrics>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero, without overflow for
// any int inputs.
int muldiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  const long long rounded = product >= 0 ? (product + half) / c : (product - half) / c;
  return static_cast<int>(rounded);
}

}  // namespace

dialogbaseunits baseunitsof(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average of 52 letters, rounded: (sum / 26 + 1) / 2, as the dialog manager does.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

int dialogxtopixels(const dialogbaseunits& units, int x) { return muldiv(x, units.x, 4); }

int dialogytopixels(const dialogbaseunits& units, int y) { return muldiv(y, units.y, 8); }

QRect dialogrecttopixels(const dialogbaseunits& units, int x, int y, int width, int height) {
  // Position and size are each converted on their own, as the dialog manager does when it
  // creates a template's controls.
  return QRect(dialogxtopixels(units, x), dialogytopixels(units, y),
               dialogxtopixels(units, width), dialogytopixels(units, height));
}

QFont dialogfont(const char* face, int points) {
  QFont font(QString::fromLatin1(face));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(points > 0 ? points : 8);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}
