// The form's colours, from the desktop's palette. The classic style draws sunken edges
// (radio indicators, edit frames, group box rules) in the palette's Dark and Shadow, which
// a dark scheme makes darker still than its dark window, so they vanish; and it fills a
// disabled edit with the scheme's disabled Base, which some schemes make the enabled one.
// Where that happens, the colours are moved just far enough; a palette that needs nothing
// (the light default) is given back unchanged.
#pragma once
#include <QColor>
#include <QPalette>

// The WCAG contrast ratio of two colours, 1 (the same) to 21 (black on white).
double contrastratio(const QColor& one, const QColor& other);

// Contrasts against the window. Below the first (WCAG's 3:1 for parts of controls) in
// both Dark and Shadow, a scheme's sunken edges count as vanished; they are then raised to
// the next two, the strongest edge to the contrast of text since the style draws it as a
// thin antialiased arc. An enabled field's fill differs from the window by the last.
inline constexpr double visibleedge = 3.0;
inline constexpr double raisedshadow = 4.5;
inline constexpr double raisededge = 3.0;
inline constexpr double fieldcontrast = 1.1;

QPalette formpalette(const QPalette& desktop);

// Gives the application the form's palette of its current one, when that changes it.
void takeformpalette();
