// Colours moved toward or away from the window colour until they stand out enough.
#include "user32/qt/formpalette.h"

#include <QApplication>
#include <algorithm>

namespace {

// x to the power 2.4 for x in [0, 1], as x squared times the fifth root of x squared, the
// root by Newton's steps from above. Not std::pow: the first call of libm's touches a
// quarter of a megabyte of its tables, a tenth of what the form's start may take beyond
// the plain Qt form's.
double power24(double x) {
  const double square = x * x;
  if (square <= 0) return 0;
  double root = 1;  // at or above the fifth root of any square of [0, 1]
  for (int step = 0; step < 64; ++step) {
    const double fourth = root * root * root * root;
    const double next = (4 * root + square / fourth) / 5;
    if (next >= root) break;  // no longer falling: as near as a double comes
    root = next;
  }
  return square * root;
}

// A channel of sRGB made linear, as WCAG defines relative luminance.
double channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : power24((c + 0.055) / 1.055);
}

double luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

QColor mix(const QColor& from, const QColor& to, double share) {
  const QColor a = from.toRgb(), b = to.toRgb();
  auto between = [share](int x, int y) {
    return static_cast<int>(x + (y - x) * share + 0.5);  // 0 to 255: no negative to round
  };
  return QColor(between(a.red(), b.red()), between(a.green(), b.green()),
                between(a.blue(), b.blue()));
}

// The colour nearest to start on the way to target with at least the given contrast
// against the background; target itself when even that falls short.
QColor standingout(const QColor& start, const QColor& target, const QColor& background,
                   double contrast) {
  if (contrastratio(start, background) >= contrast) return start;
  double low = 0, high = 1;
  for (int step = 0; step < 20; ++step) {
    const double middle = (low + high) / 2;
    if (contrastratio(mix(start, target, middle), background) >= contrast) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return mix(start, target, high);
}

// Whether the scheme's sunken edges vanish against its window: judged on the active
// colours, so that a light scheme's dimmer disabled edges stay as the scheme has them.
bool edgesvanish(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  return std::max(contrastratio(palette.color(QPalette::Active, QPalette::Dark), window),
                  contrastratio(palette.color(QPalette::Active, QPalette::Shadow), window)) <
         visibleedge;
}

// Sunken edges: top and left of an indicator or frame in Dark outside Shadow, bottom and
// right in Light. They go toward the text colour, Shadow the most: on a dark window the
// shadow becomes a light line, the way a dark scheme draws its frames, and the indicator's
// ring shows all round.
void raiseedges(QPalette& palette, QPalette::ColorGroup group) {
  const QColor window = palette.color(group, QPalette::Window);
  const QColor text = palette.color(group, QPalette::WindowText);
  const auto raise = [&](QPalette::ColorRole role, double contrast) {
    palette.setColor(group, role, standingout(palette.color(group, role), text, window, contrast));
  };
  raise(QPalette::Shadow, raisedshadow);
  raise(QPalette::Dark, raisededge);
  raise(QPalette::Light, raisededge);
}

void settlefields(QPalette& palette, QPalette::ColorGroup group) {
  const QColor window = palette.color(group, QPalette::Window);
  if (group == QPalette::Disabled) {
    // A disabled field is filled as the window around it, as Windows fills it with the
    // face colour: it then reads as disabled whatever the scheme's disabled Base.
    palette.setColor(group, QPalette::Base, window);
    return;
  }
  // An enabled field's fill differs from the window, away from its text's colour.
  const QColor text = palette.color(group, QPalette::Text);
  const QColor away = luminance(text) > luminance(window) ? QColor(Qt::black) : QColor(Qt::white);
  palette.setColor(group, QPalette::Base,
                   standingout(palette.color(group, QPalette::Base), away, window, fieldcontrast));
}

}  // namespace

double contrastratio(const QColor& one, const QColor& other) {
  const double a = luminance(one), b = luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette formpalette(const QPalette& desktop) {
  QPalette palette = desktop;
  const bool raise = edgesvanish(desktop);
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (raise) raiseedges(palette, group);
    settlefields(palette, group);
  }
  return palette;
}

void takeformpalette() {
  const QPalette desktop = QApplication::palette();
  const QPalette form = formpalette(desktop);
  if (!(form == desktop)) QApplication::setPalette(form);
}
