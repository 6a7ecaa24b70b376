// Ties each widget to the window record it shows. Handlers look the record up when an
// event arrives, so a widget whose dialog has been destroyed (and is waiting to be
// deleted) does nothing.
#pragma once
#include <QWidget>

#include "user32/window.h"

void bindrecord(QWidget* widget, HWND window);
void unbindrecord(QWidget* widget);
// The record a widget shows, or nullptr once it has been unbound.
HWND boundrecord(const QWidget* widget);
// The widget that shows a record, or nullptr.
QWidget* viewof(HWND window);
