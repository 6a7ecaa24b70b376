// Dialog units to pixels, by the dialog font's own metrics, so the form keeps its
// proportions at any font size.
#pragma once
#include <QFont>
#include <QRect>

// A dialog's base units: the font's average width of the 52 letters and its height.
struct dialogbaseunits {
  int x;
  int y;
};

dialogbaseunits baseunitsof(const QFont& font);

// One horizontal dialog unit is a quarter of the base width, one vertical unit an eighth
// of the base height; results round to the nearest pixel, halves away from zero.
int dialogxtopixels(const dialogbaseunits& units, int x);
int dialogytopixels(const dialogbaseunits& units, int y);
QRect dialogrecttopixels(const dialogbaseunits& units, int x, int y, int width, int height);

// The font a template names, at its size; a sans fallback stands in when the face is absent.
QFont dialogfont(const char* face, int points);
