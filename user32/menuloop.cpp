// The menu's own loop, entered by the keyboard: while a menu is active it reads the
// thread's messages itself and takes every key (the arrows move between the menus and
// their entries, Enter chooses, Escape closes the open menu and then leaves, Alt and F10
// leave); everything else is dispatched as usual. The focus stays where it was, so it is
// there again once the menu is left. A chosen entry is posted to the dialog, as Win32 does.
#include <cctype>

#include "user32/layer.h"
#include "user32/menus.h"

namespace {

menutracking tracking;
std::vector<menubaritem> bar;  // the active menu's bar, as it was when it became active

void shownow() {
  dialogbackend* backend = currentdialogbackend();
  if (backend && livedialog(tracking.owner)) backend->menuchanged(tracking.owner);
}

void leave() {
  HWND owner = tracking.owner;
  tracking = {};
  bar.clear();
  dialogbackend* backend = currentdialogbackend();
  if (backend && livedialog(owner)) backend->menuchanged(owner);
}

char mnemonic(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    ++i;  // "&&" is an ampersand
  }
  return 0;
}

int cyclic(int at, int step, int count) {
  return ((at + step) % count + count) % count;
}

// The next entry that is no separator, round the menu.
int entrybeside(int at, int step) {
  const std::vector<menuentry>& entries = bar[static_cast<size_t>(tracking.item)].entries;
  int count = static_cast<int>(entries.size());
  for (int moved = 1; moved <= count; ++moved) {
    int candidate = cyclic(at, step * moved, count);
    if (!entries[static_cast<size_t>(candidate)].caption.empty()) return candidate;
  }
  return at;
}

void openitem(int item) {
  tracking.item = item;
  tracking.open = !bar[static_cast<size_t>(item)].entries.empty();
  tracking.entry = 0;
}

// An entry is chosen: the menu is left first, then its command posted, which the program
// reads once the loop it is in (the program's own) gets to it. A disabled entry only leaves.
void choose(int entry) {
  const menuentry chosen =
      bar[static_cast<size_t>(tracking.item)].entries[static_cast<size_t>(entry)];
  HWND owner = tracking.owner;
  leave();
  if (chosen.enabled) PostMessageA(owner, chosen.message, chosen.command, 0);
}

void pressmenukey(const MSG& m) {
  int count = static_cast<int>(bar.size());
  switch (m.wParam) {
    case VK_MENU:
    case VK_F10:
      leave();
      return;
    case VK_ESCAPE:
      if (tracking.open)
        tracking.open = false;
      else
        leave();
      break;
    case VK_LEFT:
    case VK_RIGHT: {
      bool wasopen = tracking.open;
      tracking.item = cyclic(tracking.item, m.wParam == VK_LEFT ? -1 : 1, count);
      if (wasopen) openitem(tracking.item);
      break;
    }
    case VK_DOWN:
    case VK_UP:
      if (!tracking.open)
        openitem(tracking.item);
      else
        tracking.entry = entrybeside(tracking.entry, m.wParam == VK_UP ? -1 : 1);
      break;
    case VK_RETURN:
      if (!tracking.open) {
        openitem(tracking.item);
        break;
      }
      choose(tracking.entry);
      return;
    default:
      TranslateMessage(&m);  // a letter comes back as its character
      return;
  }
  shownow();
}

// A letter: the entry of the open menu with that mnemonic is chosen, or the bar's menu with
// it opens. A letter that is no mnemonic changes nothing. Space does what Enter does: it
// opens the highlighted menu, or chooses the highlighted entry.
void pressmenuletter(WPARAM character) {
  if (character == ' ') {
    if (tracking.open) return choose(tracking.entry);
    openitem(tracking.item);
    shownow();
    return;
  }
  char letter = static_cast<char>(std::tolower(static_cast<int>(character & 0xFF)));
  if (tracking.open) {
    const std::vector<menuentry>& entries = bar[static_cast<size_t>(tracking.item)].entries;
    for (size_t i = 0; i < entries.size(); ++i)
      if (mnemonic(entries[i].caption) == letter) return choose(static_cast<int>(i));
    return;
  }
  for (size_t i = 0; i < bar.size(); ++i)
    if (!bar[i].windowmenu && mnemonic(bar[i].caption) == letter) {
      openitem(static_cast<int>(i));
      shownow();
      return;
    }
}

// Where the keyboard starts: Alt or F10 (key 0) highlights the first menu of the template;
// Alt with a letter opens the menu that letter names, Alt with Space the window menu.
bool start(WPARAM key) {
  int first = !bar.empty() && bar.front().windowmenu ? 1 : 0;
  if (key == 0) {
    if (first >= static_cast<int>(bar.size())) first = 0;
    tracking.item = first;
    return !bar.empty();
  }
  char letter = static_cast<char>(std::tolower(static_cast<int>(key & 0xFF)));
  for (size_t i = 0; i < bar.size(); ++i) {
    bool named = bar[i].windowmenu ? letter == ' ' : mnemonic(bar[i].caption) == letter;
    if (!named) continue;
    openitem(static_cast<int>(i));
    return true;
  }
  return false;
}

bool iskey(UINT message) {
  return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}

}  // namespace

const menutracking& activemenu() {
  return tracking;
}

void trackmenu(HWND dialog, WPARAM key) {
  if (tracking.owner != nullptr || !livedialog(dialog)) return;  // one menu at a time
  bar = menubar(dialog);
  if (!start(key)) {
    bar.clear();
    return;
  }
  tracking.owner = dialog;
  shownow();
  while (tracking.owner != nullptr) {
    if (!livedialog(tracking.owner)) {
      tracking = {};
      bar.clear();
      return;
    }
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      dialogbackend* backend = currentdialogbackend();
      if (backend == nullptr || !backend->waitforinput()) leave();
      continue;
    }
    if (m.message == WM_QUIT) {
      leave();
      PostQuitMessage(static_cast<int>(m.wParam));  // for the program's own loop to end on
    } else if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
      pressmenukey(m);
    } else if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
      pressmenuletter(m.wParam);
    } else if (m.message == operatormenumessage) {
      leave();
    } else if (!iskey(m.message)) {
      DispatchMessageA(&m);
    }
    // Keys going up are the menu's too, and do nothing.
  }
}
