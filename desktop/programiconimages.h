// The icon's window sizes as the build writes them (desktop/iconpixels.cpp), smallest
// first: premultiplied ARGB, a 32-bit word a pixel, row after row, as QImage keeps them.
#pragma once
#include <cstdint>

struct programiconimage {
  int size;  // width and height in pixels
  const std::uint32_t* argb;
};

extern const programiconimage programiconimages[];
extern const int programiconimagecount;
