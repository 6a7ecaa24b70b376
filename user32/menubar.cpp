// A dialog's menu bar as data: the window menu that a dialog with WS_SYSMENU has, with the
// standard entries its frame allows, and the menus of its template.
#include <algorithm>

#include "user32/layer.h"
#include "user32/menus.h"

namespace {

constexpr WPARAM scminimize = 0xF020, scmaximize = 0xF030, screstore = 0xF120;

bool hasstyle(const dialogtemplate& source, const char* style) {
  return std::find(source.styles.begin(), source.styles.end(), style) != source.styles.end();
}

// Restore stays disabled: our dialogs are never minimised or maximised by the layer.
// Minimize and Maximize reach the dialog and do no more; Move and Size take the keys until
// Enter or Escape (user32/README.md).
menubaritem windowmenu(const dialogtemplate& source) {
  menubaritem menu{"", true, {}};
  menu.entries = {
      {"&Restore", WM_SYSCOMMAND, screstore, false},
      {"&Move", WM_SYSCOMMAND, SC_MOVE, true},
      {"&Size", WM_SYSCOMMAND, SC_SIZE, hasstyle(source, "WS_THICKFRAME")},
      {"Mi&nimize", WM_SYSCOMMAND, scminimize, hasstyle(source, "WS_MINIMIZEBOX")},
      {"Ma&ximize", WM_SYSCOMMAND, scmaximize, hasstyle(source, "WS_MAXIMIZEBOX")},
      {"", WM_SYSCOMMAND, 0, false},  // the separator
      {"&Close\tAlt+F4", WM_SYSCOMMAND, SC_CLOSE, true},
  };
  return menu;
}

}  // namespace

std::vector<menubaritem> menubar(HWND dialog) {
  std::vector<menubaritem> bar;
  if (!livedialog(dialog) || dialog->dialogsource == nullptr) return bar;
  const dialogtemplate& source = *dialog->dialogsource;
  if (hasstyle(source, "WS_SYSMENU")) bar.push_back(windowmenu(source));
  for (const menutemplate& menu : source.menu) {
    menubaritem item{menu.caption, false, {}};
    for (const menuitemtemplate& entry : menu.items)
      item.entries.push_back({entry.caption, WM_COMMAND, MAKEWPARAM(entry.command, 0), true});
    bar.push_back(item);
  }
  return bar;
}
