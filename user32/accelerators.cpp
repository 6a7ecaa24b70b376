// Accelerators: tables from the resource script, matched against key-down messages and the
// key state of Ctrl, Shift and Alt.
#include "user32/accelerators.h"

#include <string>

#include "user32/resourcescript/acceleratortemplate.h"
#include "user32/layer.h"

namespace {

bool isdown(int key) {
  return GetKeyState(key) < 0;
}

}  // namespace

HACCEL LoadAcceleratorsA(HINSTANCE, LPCSTR name) {
  if (name == nullptr) return nullptr;
  uintptr_t value = reinterpret_cast<uintptr_t>(name);
  std::string wanted = value >> 16 == 0 ? std::to_string(value) : std::string(name);
  // The handle is the table itself, which lives as long as the installed script.
  const acceleratortable* table = findacceleratortable(wanted);
  return reinterpret_cast<HACCEL>(const_cast<acceleratortable*>(table));
}

int TranslateAcceleratorA(HWND window, HACCEL handle, MSG* message) {
  if (handle == nullptr || message == nullptr || !livewindow(window)) return FALSE;
  // A key with Alt held (and F10) comes as WM_SYSKEYDOWN, which an ALT entry matches.
  if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) return FALSE;
  const auto* table = reinterpret_cast<const acceleratortable*>(handle);
  bool control = isdown(VK_CONTROL), shift = isdown(VK_SHIFT), alt = isdown(VK_MENU);
  for (const acceleratortemplate& entry : table->entries) {
    if (static_cast<WPARAM>(entry.key) != message->wParam || entry.control != control ||
        entry.shift != shift || entry.alt != alt)
      continue;
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.command, 1), 0);
    return TRUE;
  }
  return FALSE;
}
