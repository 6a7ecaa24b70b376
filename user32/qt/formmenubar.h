// The dialog's menu bar as the layer's menu shows it: the menu the keyboard highlights on
// the bar, and the open menu with its highlighted entry, the window menu among them. The
// keys never reach Qt's own menu handling (dialogkeys); the mouse opens the menus as Qt
// does, and leaving a menu the layer opened is reported to it.
#pragma once
#include <QMenuBar>

#include "user32/menus.h"

class formmenubar : public QMenuBar {
 public:
  formmenubar(QWidget* window, HWND dialog);
  // The keys of the bar and of each of its menus go through the filter.
  void watchkeys(QObject* keys);
  // Shows the layer's menu as it is now for this bar's dialog.
  void showmenu();

 protected:
  // The layer's highlighted menu is drawn as Qt draws the one under the mouse.
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

 private:
  QMenu* windowmenu();
  QMenu* popupof(int item);
  void watch(QMenu* menu);

  HWND dialog;
  QObject* keys = nullptr;
  const QAction* highlighted = nullptr;
  QMenu* builtwindowmenu = nullptr;
  std::vector<menubaritem> bar;
};

// The menu bar of the dialog's window, or nullptr.
formmenubar* menubarof(HWND dialog);
