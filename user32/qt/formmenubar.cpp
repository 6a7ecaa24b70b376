// Mirrors the layer's menu: the bar's highlight, and which menu is open at which entry.
#include "user32/qt/formmenubar.h"

#include <QStyleOptionMenuItem>

#include "user32/backend.h"
#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

namespace {

QString latin1(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

formmenubar::formmenubar(QWidget* window, HWND dialog)
    : QMenuBar(window), dialog(dialog), bar(menubar(dialog)) {}

void formmenubar::watchkeys(QObject* filter) {
  keys = filter;
  installEventFilter(keys);
  for (QAction* action : actions())
    if (QMenu* menu = action->menu()) watch(menu);
}

void formmenubar::watch(QMenu* menu) {
  if (keys != nullptr) menu->installEventFilter(keys);
  // A menu the layer opened and the mouse closed: the layer leaves its menu too.
  connect(menu, &QMenu::aboutToHide, this, [this] {
    if (activemenu().owner == dialog) reportmenuleft(dialog);
  });
}

QMenu* formmenubar::windowmenu() {
  if (builtwindowmenu != nullptr) return builtwindowmenu;
  builtwindowmenu = new QMenu(this);
  for (const menubaritem& item : bar) {
    if (!item.windowmenu) continue;
    for (const menuentry& entry : item.entries) {
      if (entry.caption.empty()) {
        builtwindowmenu->addSeparator();
        continue;
      }
      QAction* action = builtwindowmenu->addAction(latin1(entry.caption));
      action->setEnabled(entry.enabled);
      const WPARAM command = entry.command;
      connect(action, &QAction::triggered, this, [this, command] {
        if (boundrecord(window()) != nullptr) postoperatorinput(dialog, WM_SYSCOMMAND, command, 0);
      });
    }
  }
  watch(builtwindowmenu);
  return builtwindowmenu;
}

// The bar's menus are the template's, after the window menu when there is one.
QMenu* formmenubar::popupof(int item) {
  if (item < 0 || item >= static_cast<int>(bar.size())) return nullptr;
  if (bar[static_cast<size_t>(item)].windowmenu) return windowmenu();
  int index = item - (!bar.empty() && bar.front().windowmenu ? 1 : 0);
  const QList<QAction*> menus = actions();
  return index < menus.size() ? menus[index]->menu() : nullptr;
}

void formmenubar::showmenu() {
  const menutracking& tracking = activemenu();
  const bool active = tracking.owner == dialog;
  QMenu* open = active && tracking.open ? popupof(tracking.item) : nullptr;
  for (int item = 0; item < static_cast<int>(bar.size()); ++item) {
    QMenu* menu = popupof(item);
    if (menu != nullptr && menu != open && menu->isVisible()) menu->hide();
  }
  const QMenu* highlight = active ? popupof(tracking.item) : nullptr;
  highlighted =
      highlight != nullptr && highlight != builtwindowmenu ? highlight->menuAction() : nullptr;
  update();
  if (open == nullptr) return;
  if (open->actions().isEmpty() == false && !open->isVisible()) {
    if (open == builtwindowmenu) {
      open->popup(window()->mapToGlobal(QPoint(0, 0)));
    } else {
      const QRect place = actionGeometry(open->menuAction());
      open->popup(mapToGlobal(place.bottomLeft()));
    }
  }
  // The entries as the layer counts them: separators among them.
  const QList<QAction*> entries = open->actions();
  if (tracking.entry >= 0 && tracking.entry < entries.size())
    open->setActiveAction(entries[tracking.entry]);
}

void formmenubar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  // The classic style raises the highlighted menu only while the bar has the keys, and
  // sinks it while its menu is open: the layer's menu has the keys, not Qt's bar.
  if (highlighted != nullptr && action == highlighted) {
    option->state |= QStyle::State_Selected | QStyle::State_HasFocus;
    if (activemenu().owner == dialog && activemenu().open) option->state |= QStyle::State_Sunken;
  }
}

formmenubar* menubarof(HWND dialog) {
  QWidget* window = viewof(dialog);
  return window != nullptr ? window->findChild<formmenubar*>() : nullptr;
}
