// The chart's drawing on the page: each shape drawn on the window's <canvas> as it comes,
// at the screen's pixel ratio, measured in the Win32 dialog's font as the in-memory
// backend measures it, so the chart lays out as on Windows.
#pragma once
#include "user32/paintdevice.h"
#include "user32/window.h"

paintdevice* beginwebpaint(HWND window);
void endwebpaint(HWND window);
