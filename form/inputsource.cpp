// The input step's three reads and writes of the form, on the dialog or on a build.
#include "form/inputsource.h"

#include <cstring>

#include "form/operatorinput.h"

namespace {

build* readbuild = nullptr;  // the build being read; none while the dialog is

// The setting of a choice button or a text field, or -1.
int settingof(int id, settingkind kind) {
  for (int i = 0; i < buildsettingcount; ++i) {
    const buildsetting& setting = buildsettings[i];
    if (setting.kind == kind && id >= setting.firstid && id <= setting.lastid) return i;
  }
  return -1;
}

}  // namespace

bool sourcechecked(HWND dialog, int id) {
  if (readbuild == nullptr) return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
  const int setting = settingof(id, settingkind::choice);
  return setting >= 0 && readbuild->chosen[setting] == id;
}

UINT sourcetext(HWND dialog, int id, char* text, int capacity) {
  if (readbuild == nullptr) return GetDlgItemTextA(dialog, id, text, capacity);
  const int setting = settingof(id, settingkind::text);
  const char* source = setting >= 0 ? readbuild->text[setting] : "";
  // Cut as the dialog manager cuts: at most capacity - 1 characters, always terminated.
  std::size_t length = std::strlen(source);
  if (capacity <= 0) return 0;
  if (length > static_cast<std::size_t>(capacity - 1))
    length = static_cast<std::size_t>(capacity - 1);
  std::memcpy(text, source, length);
  text[length] = '\0';
  return static_cast<UINT>(length);
}

void setsourcetext(HWND dialog, int id, const char* text) {
  if (readbuild == nullptr) {
    SetDlgItemTextA(dialog, id, text);
    return;
  }
  const int setting = settingof(id, settingkind::text);
  if (setting >= 0) settext(readbuild, setting, text);
}

int getbuildinput(build* b) {
  readbuild = b;
  const int failed = getoperatorinput(nullptr);
  readbuild = nullptr;
  return failed;
}
