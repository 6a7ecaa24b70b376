// The advances of the Win32 dialog font, and the edit's text area they are measured against.
#include "user32/win32font.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// Pixels a character advances, from 0x20 on; below that the font shows nothing.
const unsigned char advances[224] = {
    // 0x20-0x3F
    3,
    3,
    5,
    7,
    6,
    8,
    6,
    2,
    3,
    3,
    4,
    6,
    3,
    3,
    3,
    5,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    3,
    3,
    6,
    6,
    6,
    6,
    // 0x40-0x5F
    11,
    7,
    7,
    7,
    8,
    7,
    6,
    8,
    8,
    3,
    5,
    7,
    6,
    9,
    8,
    8,
    7,
    8,
    8,
    7,
    7,
    8,
    7,
    11,
    7,
    7,
    7,
    3,
    5,
    3,
    6,
    6,
    // 0x60-0x7F
    3,
    6,
    6,
    6,
    6,
    6,
    3,
    6,
    6,
    2,
    2,
    6,
    2,
    8,
    6,
    6,
    6,
    6,
    3,
    5,
    3,
    6,
    6,
    8,
    5,
    5,
    5,
    4,
    2,
    4,
    7,
    3,
    // 0x80-0x9F
    6,
    3,
    3,
    3,
    5,
    6,
    5,
    5,
    3,
    11,
    7,
    6,
    10,
    3,
    7,
    3,
    3,
    3,
    3,
    4,
    4,
    6,
    5,
    6,
    3,
    9,
    5,
    6,
    10,
    3,
    5,
    7,
    // 0xA0-0xBF
    3,
    3,
    6,
    6,
    6,
    6,
    2,
    6,
    3,
    9,
    4,
    6,
    6,
    3,
    8,
    6,
    4,
    6,
    3,
    3,
    3,
    6,
    6,
    3,
    3,
    3,
    4,
    6,
    8,
    8,
    8,
    6,
    // 0xC0-0xDF
    7,
    7,
    7,
    7,
    7,
    7,
    10,
    7,
    7,
    7,
    7,
    7,
    3,
    3,
    3,
    3,
    8,
    8,
    8,
    8,
    8,
    8,
    8,
    6,
    8,
    8,
    8,
    8,
    8,
    7,
    7,
    6,
    // 0xE0-0xFF
    6,
    6,
    6,
    6,
    6,
    6,
    10,
    6,
    6,
    6,
    6,
    6,
    2,
    4,
    4,
    4,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    5,
    6,
    5,
};

int advanceof(unsigned char c) {
  return c < 0x20 ? 0 : advances[c - 0x20];
}

// The base unit: the average width of the 52 letters, rounded as the dialog manager rounds.
int baseunitx() {
  int letters = 0;
  for (unsigned char c = 'A'; c <= 'Z'; ++c) letters += advanceof(c) + advanceof(c + ('a' - 'A'));
  return (letters / 26 + 1) / 2;
}

}  // namespace

// The text is UTF-8. The font's characters are those of Latin-1; any other one the dialog
// shows from another font, reckoned here as wide as the widest, so it is never out of
// sight. A byte that is no UTF-8 counts as its Latin-1 character.
int win32textwidth(const std::string& text) {
  static const int widest = *std::max_element(std::begin(advances), std::end(advances));
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 1;
    for (std::size_t i = 1; i < length; ++i)
      if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
        length = 1;
    if (length == 1) {
      width += advanceof(lead);
    } else {
      unsigned long value = lead & (0x7F >> length);
      for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
      width += value <= 0xFF ? advanceof(static_cast<unsigned char>(value)) : widest;
    }
    at += length;
  }
  return width;
}

// 8-point MS Sans Serif at 96 dots an inch is 13 pixels from ascent to descent.
int win32textheight() {
  return 13;
}

int win32baseunitx() {
  return baseunitx();
}

int win32editwidth(int templatewidth) {
  // Dialog units to pixels, halves away from zero; then two pixels of border and one of
  // margin on each side.
  constexpr int borderandmargin = 2 * (2 + 1);
  int pixels = (templatewidth * baseunitx() * 2 + 4) / 8;
  return pixels - borderandmargin;
}

bool win32fits(const std::string& text, int templatewidth) {
  return win32textwidth(text) <= win32editwidth(templatewidth);
}
