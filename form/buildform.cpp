// The form and a build, through the same few USER32 calls on every platform.
#include "form/buildform.h"

#include "form/presets.h"

namespace {

int checkedchoice(HWND dialog, const buildsetting& setting) {
  // Goes by the setting's table rather than firstid..lastid, since a range can also hold an edit
  // field: 503 lies within the chamber's 500..505.
  for (int i = 0; i < setting.choicecount; ++i)
    if (IsDlgButtonChecked(dialog, setting.choices[i].button) == BST_CHECKED)
      return setting.choices[i].button;
  return 0;
}

}  // namespace

build readformbuild(HWND dialog) {
  // The loop fills one slot per setting, chosen or text; zeroing gives the other a fixed value.
  build b = {};
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    if (setting.kind == settingkind::choice)
      b.chosen[i] = checkedchoice(dialog, setting);
    else
      GetDlgItemTextA(dialog, setting.firstid, b.text[i], buildtextroom);
  }
  return b;
}

void showbuild(HWND dialog, const build& b) {
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    // With chosen 0 no id in the range matches, so the whole group ends up unchecked.
    if (setting.kind == settingkind::choice)
      CheckRadioButton(dialog, setting.firstid, setting.lastid, b.chosen[i]);
  }
  // Must follow the loop above, because it reads the buttons just checked.
  for (const ownedfield& owned : ownedfields)
    EnableWindow(GetDlgItem(dialog, owned.field),
                 IsDlgButtonChecked(dialog, owned.button) == BST_CHECKED);
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    if (setting.kind == settingkind::text) SetDlgItemTextA(dialog, setting.firstid, b.text[i]);
  }
}
