// Finished radio indicators, each made once on its backdrop.
#include "user32/qt/indicatorcache.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The windows style's indicator reads no other state.
constexpr int lookstates = QStyle::State_On | QStyle::State_Sunken | QStyle::State_Enabled;

// The colour the widget is drawn over: the background of the nearest of it and its
// parents that fills its own, a window at the latest. None when that is not one opaque
// colour, or a widget on the way may draw something of its own beneath.
std::optional<QColor> backdropof(const QWidget* widget) {
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    if (at->testAttribute(Qt::WA_TranslucentBackground) ||
        at->testAttribute(Qt::WA_NoSystemBackground) ||
        at->testAttribute(Qt::WA_StyledBackground)) {
      return std::nullopt;
    }
    if (at->autoFillBackground() || at->isWindow()) {
      const QBrush brush = at->palette().brush(at->backgroundRole());
      if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return std::nullopt;
      return brush.color();
    }
  }
  return std::nullopt;
}

// Whether copying an image gives what drawing would: a whole-pixel shift at most, one
// device pixel to a pixel, full opacity and ordinary composition.
bool copiesexactly(const QPainter* painter) {
  const QTransform& transform = painter->deviceTransform();
  if (transform.type() > QTransform::TxTranslate) return false;
  if (transform.dx() != std::floor(transform.dx()) ||
      transform.dy() != std::floor(transform.dy())) {
    return false;
  }
  const QPaintDevice* device = painter->device();
  return device != nullptr && device->devicePixelRatio() == 1.0 && painter->opacity() == 1.0 &&
         painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

bool indicatorcache::look::operator==(const look& other) const {
  return size == other.size && state == other.state &&
         std::equal(std::begin(colours), std::end(colours), std::begin(other.colours));
}

bool indicatorcache::draw(const QStyle& style, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) {
  if (option == nullptr || painter == nullptr || option->rect.isEmpty()) return false;
  if (!copiesexactly(painter)) return false;
  const std::optional<QColor> backdrop = backdropof(widget);
  if (!backdrop) return false;
  const QPalette& palette = option->palette;
  // The dot is filled with the Text brush; the rest takes colours only.
  if (palette.text().style() != Qt::SolidPattern) return false;

  const look key{option->rect.size(),
                 static_cast<int>(option->state) & lookstates,
                 {palette.dark().color().rgba(), palette.shadow().color().rgba(),
                  palette.light().color().rgba(), palette.midlight().color().rgba(),
                  palette.button().color().rgba(), palette.base().color().rgba(),
                  palette.text().color().rgba(), backdrop->rgba()}};
  auto found =
      std::find_if(kept.begin(), kept.end(), [&key](const image& each) { return each.key == key; });
  if (found == kept.end()) {
    // Drawn by the style itself, on the backdrop, at the image's origin.
    QPixmap pixels(key.size);
    pixels.fill(*backdrop);
    QPainter onimage(&pixels);
    QStyleOption atorigin(*option);
    atorigin.rect.moveTopLeft(QPoint(0, 0));
    style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &atorigin, &onimage, widget);
    onimage.end();
    if (kept.size() == most) kept.erase(kept.begin());
    kept.push_back({key, pixels});
    found = kept.end() - 1;
  }
  painter->drawPixmap(option->rect.topLeft(), found->pixels);
  return true;
}
