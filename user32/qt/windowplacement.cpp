// Centring a dialog on its screen.
#include "user32/qt/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "user32/qt/formdialog.h"

QPoint centredposition(const QSize& window, const QRect& area) {
  return QPoint(area.x() + std::max(0, (area.width() - window.width()) / 2),
                area.y() + std::max(0, (area.height() - window.height()) / 2));
}

// Before the window is shown, as DS_CENTER places a dialog while it is made. The native
// window is made first, so that a frame the platform knows of at once counts; an X11
// window manager tells its frame only once the window is mapped, and moving the window
// again then would make it jump.
void centreonscreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window->adjustSize();
  window->winId();
  // A form larger than the screen leaves room for scrolls within a window that fits.
  if (auto* form = dynamic_cast<formdialog*>(window)) {
    const QSize chrome = window->frameGeometry().size() - form->scroller()->size();
    form->fitwithin(screen->availableGeometry().size(), chrome);
  }
  window->move(centredposition(window->frameGeometry().size(), screen->availableGeometry()));
}
