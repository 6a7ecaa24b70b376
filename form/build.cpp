// The build record's start value and its comparison.
#include "form/build.h"

#include <cstring>

#include "form/startform.h"

namespace {

// Searches only the first choicecount entries, so a setting without choices offers nothing.
bool offers(const buildsetting& setting, int button) {
  for (int i = 0; i < setting.choicecount; ++i)
    if (setting.choices[i].button == button) return true;
  return false;
}

}  // namespace

bool operator==(const build& a, const build& b) {
  for (int i = 0; i < buildsettingcount; ++i)
    if (a.chosen[i] != b.chosen[i] || std::strcmp(a.text[i], b.text[i]) != 0) return false;
  return true;
}

void settext(build* b, int setting, const char* text) {
  std::size_t length = std::strlen(text);
  // A text that exactly fills the field is cut too, since the terminator needs a byte.
  // text[length] is the first byte dropped: in an 8-byte field, a two-byte character at bytes 6
  // and 7 moves the cut from 7 back to 6, so it goes whole.
  if (length >= sizeof b->text[setting]) {
    // Cut where a UTF-8 character ends: a later byte of one is 10xxxxxx.
    length = sizeof b->text[setting] - 1;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(b->text[setting], text, length);
  b->text[setting][length] = '\0';
}

// Settings that match neither test below keep what the empty initializer gives them.
build startbuild() {
  build start = {};
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    if (setting.kind == settingkind::choice && offers(setting, startpistonheight))
      start.chosen[i] = startpistonheight;
    if (setting.kind == settingkind::text && setting.firstid == idgasketthickness)
      settext(&start, i, startgasketthickness);
  }
  return start;
}
