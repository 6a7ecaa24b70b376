// The build record's start value and its comparison.
#include "form/build.h"

#include "form/startform.h"

namespace {

bool offers(const buildsetting& setting, int button) {
  for (int i = 0; i < setting.choicecount; ++i)
    if (setting.choices[i].button == button) return true;
  return false;
}

}  // namespace

bool operator==(const build& a, const build& b) {
  for (int i = 0; i < buildsettingcount; ++i)
    if (a.chosen[i] != b.chosen[i] || a.text[i] != b.text[i]) return false;
  return true;
}

build startbuild() {
  build start;
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    if (setting.kind == settingkind::choice && offers(setting, startpistonheight))
      start.chosen[i] = startpistonheight;
    if (setting.kind == settingkind::text && setting.firstid == idgasketthickness)
      start.text[i] = startgasketthickness;
  }
  return start;
}
