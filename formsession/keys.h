// The keys a session presses, by the names the scripts use ("tab", "shift+tab", "alt+f",
// "ctrl+s"):
// one key with the modifiers held while it is pressed. Each runner turns a key press into
// what its keyboard would give: key messages on Win32 and our layer, key events on Qt.
#pragma once
#include <string>

#include "platform.h"

enum keymodifier { withshift = 1, withcontrol = 2, withalt = 4 };

struct keypress {
  int modifiers;  // keymodifier bits held round the key
  WPARAM key;     // the virtual key; VK_MENU alone is Alt pressed and released by itself
};

// The key a script names; false for a name it does not know.
bool parsekey(const std::string& name, keypress* key);
// Ctrl+V, which pastes into an edit.
keypress pastekey();
