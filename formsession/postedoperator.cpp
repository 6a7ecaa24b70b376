// The operator's input on the in-memory and the real Win32 dialog: each key press becomes
// the key messages a keyboard gives, posted one at a time to the window with the focus
// once the program has read the one before, with the key state the keyboard would leave;
// clicks, typing and menu items go through the same USER32 calls on both.
#include <deque>
#include <iterator>

#include "formsession/sessionoperator.h"
#include "formsession/sessionscript.h"

namespace {

struct stroke {
  UINT message;
  WPARAM key;
  LPARAM lparam;
  HWND window;  // nullptr: the window with the focus when it is posted
};

std::deque<stroke> pending;

// The scan codes of a PC keyboard (set 1) for the keys a session presses; the arrows are
// extended keys.
struct scancode {
  WPARAM key;
  unsigned code;
  bool extended;
};
const scancode scancodes[] = {
    {VK_TAB, 0x0F, false},     {VK_RETURN, 0x1C, false}, {VK_SHIFT, 0x2A, false},
    {VK_CONTROL, 0x1D, false}, {VK_MENU, 0x38, false},   {VK_ESCAPE, 0x01, false},
    {VK_SPACE, 0x39, false},   {VK_F10, 0x44, false},    {VK_UP, 0x48, true},
    {VK_DOWN, 0x50, true},     {VK_LEFT, 0x4B, true},    {VK_RIGHT, 0x4D, true},
};
// Letters by their place on the keyboard, A to Z.
const unsigned char letterscancodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

LPARAM keybits(WPARAM key) {
  unsigned code = 0;
  bool extended = false;
  if (key >= 'A' && key <= 'Z') code = letterscancodes[key - 'A'];
  for (const scancode& s : scancodes)
    if (s.key == key) {
      code = s.code;
      extended = s.extended;
    }
  // Bits 0-15 the repeat count (one), 16-23 the scan code, 24 an extended key.
  return static_cast<LPARAM>(1u | code << 16 | (extended ? 1u << 24 : 0u));
}

constexpr unsigned altdownbit = 1u << 29;    // the context code: Alt is held
constexpr unsigned releasedbits = 3u << 30;  // was down before, and is going up

void press(WPARAM key, bool withaltheld) {
  // With Alt held, and for F10 and Alt itself, a key is a system key.
  bool system = withaltheld || key == VK_F10 || key == VK_MENU;
  unsigned bits =
      static_cast<unsigned>(keybits(key)) | (withaltheld || key == VK_MENU ? altdownbit : 0u);
  pending.push_back({static_cast<UINT>(system ? WM_SYSKEYDOWN : WM_KEYDOWN), key,
                     static_cast<LPARAM>(bits), nullptr});
}

void release(WPARAM key, bool withaltheld, bool altalone) {
  // Alt let go after another key is a plain key going up; alone, a system key.
  bool system = withaltheld || key == VK_F10 || (key == VK_MENU && altalone);
  unsigned bits =
      static_cast<unsigned>(keybits(key)) | releasedbits | (withaltheld ? altdownbit : 0u);
  pending.push_back({static_cast<UINT>(system ? WM_SYSKEYUP : WM_KEYUP), key,
                     static_cast<LPARAM>(bits), nullptr});
}

struct modifierkey {
  int modifier;
  WPARAM key;
  WPARAM leftkey;
};
const modifierkey modifierkeys[] = {
    {withshift, VK_SHIFT, VK_LSHIFT},
    {withcontrol, VK_CONTROL, VK_LCONTROL},
    {withalt, VK_MENU, VK_LMENU},
};

WPARAM leftkeyof(WPARAM key) {
  for (const modifierkey& m : modifierkeys)
    if (m.key == key) return m.leftkey;
  return 0;
}

// The key state a keyboard leaves once the program has read the message: down or up, and
// a key's toggle bit flipped at each press. Set as the message is posted, since the program
// reads it before anything else comes (the next one waits for an empty queue).
void movekeystate(const stroke& s) {
  BYTE state[256];
  if (!GetKeyboardState(state)) return;
  bool down = s.message == WM_KEYDOWN || s.message == WM_SYSKEYDOWN;
  WPARAM keys[2] = {s.key, leftkeyof(s.key)};
  for (WPARAM key : keys) {
    if (key == 0 || key > 255) continue;
    if (down) {
      state[key] = static_cast<BYTE>((state[key] ^ 0x01) | 0x80);
    } else {
      state[key] = static_cast<BYTE>(state[key] & ~0x80);
    }
  }
  SetKeyboardState(state);
}

// A key goes to the window with the focus, or the dialog when no control has it.
HWND keytarget() {
  HWND focus = GetFocus();
  return focus != nullptr ? focus : addresseddialog();
}

}  // namespace

void operatorclick(HWND button) {
  SendMessageA(button, BM_CLICK, 0, 0);
}

void operatortype(HWND edit, const std::string& text) {
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void operatorpresskey(const keypress& key) {
  // Modifiers go down first and up last; Alt alone is the key itself, with none held.
  bool alt = (key.modifiers & withalt) != 0;
  for (const modifierkey& m : modifierkeys)
    if (key.modifiers & m.modifier) press(m.key, alt && m.key != VK_MENU);
  press(key.key, alt);
  release(key.key, alt, key.key == VK_MENU);
  for (auto m = std::rbegin(modifierkeys); m != std::rend(modifierkeys); ++m)
    if (key.modifiers & m->modifier) release(m->key, alt && m->key != VK_MENU, false);
}

void operatorpaste(HWND edit) {
  // WM_NEXTDLGCTL with a window: the dialog manager's own move of the focus, which selects
  // the whole text of an edit as Tab does.
  pending.push_back({WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE, addresseddialog()});
  operatorpresskey(pastekey());
}

// As the menu posts it.
void operatorchoosemenu(HWND dialog, int command) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void operatorclosebox(HWND dialog) {
  SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool operatorcarryon() {
  if (pending.empty()) return false;
  stroke s = pending.front();
  pending.pop_front();
  HWND window = s.window != nullptr ? s.window : keytarget();
  if (s.message != WM_NEXTDLGCTL) movekeystate(s);
  PostMessageA(window, s.message, s.key, s.lparam);
  return true;
}
