// TranslateMessage: the character a key press types, by a US keyboard's layout and the key
// state as the key was read, posted as WM_CHAR (WM_SYSCHAR with Alt held) to the same
// window, to be read before anything else. The layout is always US (user32/README.md).
#include "user32/layer.h"

namespace {

constexpr WPARAM vkdecimal = 0x6E, vknumpad0 = 0x60, vkoemminus = 0xBD, vkoemperiod = 0xBE;

// The character of the key, or 0 for a key that types none.
int characterof(WPARAM key, bool shift, bool control) {
  if (key >= 'A' && key <= 'Z') {
    if (control) return static_cast<int>(key - 'A' + 1);  // Ctrl+A is 1, Ctrl+V 22
    return static_cast<int>(shift ? key : key - 'A' + 'a');
  }
  if (control) return 0;
  if (key >= '0' && key <= '9') return shift ? ")!@#$%^&*("[key - '0'] : static_cast<int>(key);
  if (key >= vknumpad0 && key <= vknumpad0 + 9) return static_cast<int>('0' + (key - vknumpad0));
  switch (key) {
    case VK_SPACE:
      return ' ';
    case VK_RETURN:
      return '\r';
    case VK_ESCAPE:
      return 0x1B;
    case VK_BACK:
      return 0x08;
    case VK_TAB:
      return '\t';
    case vkdecimal:
      return '.';
    case vkoemperiod:
      return shift ? '>' : '.';
    case vkoemminus:
      return shift ? '_' : '-';
  }
  return 0;
}

}  // namespace

BOOL TranslateMessage(const MSG* message) {
  if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
    return FALSE;
  bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
  int character = characterof(message->wParam, shift, control);
  if (character == 0) return FALSE;
  UINT kind = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  postmessagefirst(message->hwnd, kind, static_cast<WPARAM>(character), message->lParam);
  return TRUE;
}
