// Radio indicators drawn once for each look and reused: the classic style draws each as
// antialiased circles, thirty times on the form's first paint, which was a tenth of the
// program's start. An image is made on the background the indicator is drawn over, so
// that copying it gives the very pixels the drawing would have.
#pragma once
#include <QPixmap>
#include <QStyle>
#include <cstddef>
#include <vector>

class indicatorcache {
 public:
  // Draws the radio indicator the option describes, by the style, from an image made
  // before or made now: true. False, drawing nothing, where an image cannot stand for
  // the drawing: the painter is scaled, rotated, translucent or not composing normally,
  // the indicator's colours are not plain, or what lies under it is not a plain colour.
  bool draw(const QStyle& style, const QStyleOption* option, QPainter* painter,
            const QWidget* widget);

  // How many images are kept: one for each look drawn.
  std::size_t images() const { return kept.size(); }

 private:
  // What the windows style's indicator depends on: its size, whether it is on, sunken or
  // enabled, the palette's colours it draws with, and the background beneath it.
  struct look {
    QSize size;
    int state;
    QRgb colours[8];
    bool operator==(const look& other) const;
  };
  struct image {
    look key;
    QPixmap pixels;
  };
  static constexpr std::size_t most = 16;  // a palette change makes new looks; old ones go
  std::vector<image> kept;
};
