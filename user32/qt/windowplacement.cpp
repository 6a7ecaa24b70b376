// Centring a dialog on its screen.
#include "user32/qt/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "user32/qt/formdialog.h"

QPoint centredposition(const QSize& window, const QRect& area) {
  return QPoint(area.x() + std::max(0, (area.width() - window.width()) / 2),
                area.y() + std::max(0, (area.height() - window.height()) / 2));
}

QMargins expectedframe(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
  if (!known.isNull() || window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
      QGuiApplication::platformName() != QLatin1String("xcb")) {
    return known;
  }
  // Not told yet: room for borders of the style's size, a title bar in the desktop's font,
  // which window managers mostly take for it, and a grip below. Rather more than less: a
  // window short of the screen by a few pixels is whole, one larger is not.
  const QStyle* style = window->style();
  const int border =
      std::max(4, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window));
  const int title = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                             window->fontMetrics().height() + 2 * border);
  return QMargins(border, title + border, border, 2 * border);
}

// Before the window is shown, as DS_CENTER places a dialog while it is made. The native
// window is made first, so that a frame the platform knows of at once counts; an X11
// window manager tells its frame only once the window is mapped, and moving the window
// again then would make it jump: there the window is placed for a usual frame.
void centreonscreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window->adjustSize();
  window->winId();
  const bool frameknown = window->frameGeometry() != window->geometry();
  const QMargins frame = expectedframe(window);
  const QSize framesize(frame.left() + frame.right(), frame.top() + frame.bottom());
  // A form larger than the screen scrolls within a window that fits.
  if (auto* form = dynamic_cast<formdialog*>(window)) {
    const QSize chrome = framesize + (window->size() - form->scroller()->size());
    form->fitwithin(screen->availableGeometry().size(), chrome);
  }
  const QPoint at = centredposition(window->size() + framesize, screen->availableGeometry());
  // Where the frame is known the position is the frame's, else the client area's.
  window->move(frameknown ? at : at + QPoint(frame.left(), frame.top()));
}
