// Where a centred dialog goes on the screen, as DS_CENTER places it.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// The top left of a window of the given size centred in the screen's free area; along a
// side where the window is larger than the area, the area's edge, so that its title bar
// and menu can be reached.
QPoint centredposition(const QSize& window, const QRect& area);

// The size the window's frame adds to it: the platform's, or where the window manager
// tells it only once the window is mapped (X11), room for a usual title bar and borders.
QMargins expectedframe(const QWidget* window);

// Moves the hidden window to the middle of its screen, once, before it is first shown.
void centreonscreen(QWidget* window);
