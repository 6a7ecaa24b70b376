// The names of the keys a session presses.
#include "formsession/keys.h"

namespace {

struct namedkey {
  const char* name;
  keypress key;
};

const namedkey namedkeys[] = {
    {"tab", {0, VK_TAB}},       {"shift+tab", {withshift, VK_TAB}},
    {"up", {0, VK_UP}},         {"down", {0, VK_DOWN}},
    {"left", {0, VK_LEFT}},     {"right", {0, VK_RIGHT}},
    {"space", {0, VK_SPACE}},   {"enter", {0, VK_RETURN}},
    {"escape", {0, VK_ESCAPE}}, {"f10", {0, VK_F10}},
    {"alt", {0, VK_MENU}},
};

}  // namespace

bool parsekey(const std::string& name, keypress* key) {
  for (const namedkey& named : namedkeys) {
    if (name != named.name) continue;
    *key = named.key;
    return true;
  }
  // "alt+x": a lower-case letter, whose virtual key is its upper-case character; "ctrl+x"
  // a letter or a digit, for the program's accelerators.
  struct chord {
    const char* prefix;
    int modifier;
    bool digits;
  };
  for (const chord& c : {chord{"alt+", withalt, false}, chord{"ctrl+", withcontrol, true}}) {
    const std::string prefix = c.prefix;
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) continue;
    char letter = name.back();
    bool digit = c.digits && letter >= '0' && letter <= '9';
    if (!digit && (letter < 'a' || letter > 'z')) return false;
    *key = {c.modifier, static_cast<WPARAM>(digit ? letter : letter - 'a' + 'A')};
    return true;
  }
  return false;
}

keypress pastekey() {
  return {withcontrol, 'V'};
}
