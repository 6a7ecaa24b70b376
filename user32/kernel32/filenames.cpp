// File names between bytes and wide text, losslessly (see filenames.h).
#include "user32/kernel32/filenames.h"

namespace {

// Converts by hand, one code point to one wide character, which relies on a wchar_t that holds any
// code point, as Linux's 32-bit one does. widefilename walks the bytes through utf8sequence and
// escapes what it rejects; filenamebytes undoes that, while filenametext shows an escape as '?'.
// Both readers stop at the first zero and give an empty string for a null name.
constexpr wchar_t escapebase = 0xDC00;  // U+DC80..U+DCFF carry the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[at] and its code point; 0 when there is
// none (a stray continuation byte, a sequence cut short, an overlong form, a surrogate or
// a value beyond U+10FFFF).
int utf8sequence(const std::string& bytes, std::size_t at, unsigned long* codepoint) {
  unsigned char lead = static_cast<unsigned char>(bytes[at]);
  int length = lead < 0x80                   ? 1
               : lead >= 0xC2 && lead < 0xE0 ? 2
               : lead >= 0xE0 && lead < 0xF0 ? 3
               : lead >= 0xF0 && lead < 0xF5 ? 4
                                             : 0;
  // Checked before any continuation byte is read, so a name that ends in a lead byte gives 0
  // rather than a read past its end.
  if (length == 0 || at + length > bytes.size()) return 0;
  // The mask keeps the lead's payload bits: for E2 82 AC the length is 3, 0xE2 & 0x0F is 2, and
  // the loop makes it 0x82, then 0x20AC.
  unsigned long value = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length: E0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
  constexpr unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  *codepoint = value;
  return length;
}

void appendutf8(std::string* out, unsigned long value) {
  if (value < 0x80) {
    *out += static_cast<char>(value);
  } else if (value < 0x800) {
    *out += static_cast<char>(0xC0 | (value >> 6));
    *out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    *out += static_cast<char>(0xE0 | (value >> 12));
    *out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (value >> 18));
    *out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

}  // namespace

std::wstring widefilename(const std::string& bytes) {
  std::wstring wide;
  for (std::size_t at = 0; at < bytes.size();) {
    unsigned long codepoint = 0;
    int length = utf8sequence(bytes, at, &codepoint);
    if (length == 0) {
      // Only one byte is escaped and decoding resumes at the next, so a good character after a
      // broken lead survives: C3 41 becomes U+DCC3, then 'A'.
      wide += static_cast<wchar_t>(escapebase + static_cast<unsigned char>(bytes[at]));
      ++at;
    } else {
      wide += static_cast<wchar_t>(codepoint);
      at += length;
    }
  }
  return wide;
}

std::string filenamebytes(const WCHAR* name) {
  std::string bytes;
  for (; name != nullptr && *name != 0; ++name) {
    unsigned long value = static_cast<unsigned long>(*name);
    // The escapes lie inside the surrogate range, so they must be tested before the branch that
    // refuses surrogates; U+DCE9 gives back the byte 0xE9.
    if (value >= escapebase + 0x80 && value <= escapebase + 0xFF)
      bytes += static_cast<char>(value - escapebase);
    else if (value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF))
      appendutf8(&bytes, value);
    else
      bytes += '?';  // wide text that no file name's bytes gave
  }
  return bytes;
}

std::string filenametext(const WCHAR* name) {
  std::string text;
  for (; name != nullptr && *name != 0; ++name) {
    unsigned long value = static_cast<unsigned long>(*name);
    bool character = value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (character)
      appendutf8(&text, value);
    else
      text += '?';
  }
  return text;
}
