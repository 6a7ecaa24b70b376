// The menu bar of a dialog as its keyboard sees it: the window menu first (a dialog with a
// system menu has one), then the menus of its template; and which of them is active. The
// layer tracks it (menuloop.cpp); a backend reads it to show the menu.
#pragma once
#include <string>
#include <vector>

#include "user32/window.h"

struct menuentry {
  std::string caption;  // "E&xit": & marks the mnemonic; empty for a separator
  UINT message;         // what choosing it posts to the dialog: WM_COMMAND or WM_SYSCOMMAND
  WPARAM command;
  bool enabled;
};

struct menubaritem {
  std::string caption;  // "&File"; empty for the window menu
  bool windowmenu;
  std::vector<menuentry> entries;
};

// The dialog's menu bar, the window menu first; empty for a dialog without either.
std::vector<menubaritem> menubar(HWND dialog);

// The active menu: the bar item highlighted, and whether its menu is open with one of its
// entries highlighted. No owner while no menu is active.
struct menutracking {
  HWND owner = nullptr;
  int item = 0;
  bool open = false;
  int entry = 0;
};
const menutracking& activemenu();
