// What a paint drew on the in-memory dialog: each line, fill and text in order, in the
// window's pixels, so tests can read a control's drawing (its curve's points, its texts).
#pragma once
#include <string>
#include <vector>

#include "user32/painting.h"

enum class drawingkind { line, fill, text };

struct drawingop {
  drawingkind kind;
  std::vector<POINT> points;  // line: the points it joins
  RECT rect;                  // fill: the rectangle; text: its cell
  std::string text;
  COLORREF colour;  // the pen's, the brush's or the text's
  int width;        // line: the pen's width
};

// The operations of the window's last finished paint (none before its first); the count of
// its paints so far. Both forgotten with its dialog.
const std::vector<drawingop>& lastdrawing(HWND window);
int paintcount(HWND window);
