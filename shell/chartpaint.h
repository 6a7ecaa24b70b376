// Draws the intake closing chart into a device context: the corrected ratio up the left
// axis and the cranking pressure up the right against the closing across, the static ratio
// as a level line, round ticks with a light grid, a legend, and the form's own closing
// marked with its figures. Every text is drawn only where it fits the client rectangle.
#pragma once
#include "platform.h"
#include "shell/charttable.h"

void paintchart(HDC dc, const RECT& client, const chartfigures& figures);

// The chart's colours, for whoever reads its drawing.
constexpr COLORREF chartbackground = RGB(255, 255, 255);
constexpr COLORREF chartgrid = RGB(225, 225, 225);
constexpr COLORREF chartaxis = RGB(0, 0, 0);
constexpr COLORREF chartcorrected = RGB(0, 70, 180);
constexpr COLORREF chartcranking = RGB(200, 40, 30);
constexpr COLORREF chartstatic = RGB(120, 120, 120);
constexpr COLORREF chartmarker = RGB(0, 140, 60);
