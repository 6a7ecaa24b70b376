// Where a centred dialog goes on the screen, as DS_CENTER places it.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// The top left of a window of the given size centred in the screen's free area; along a
// side where the window is larger than the area, the area's edge, so that its title bar
// and menu can be reached.
QPoint centredposition(const QSize& window, const QRect& area);

// Moves the hidden window to the middle of its screen, once, before it is first shown.
void centreonscreen(QWidget* window);
