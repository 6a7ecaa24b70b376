// The operator's input on the Qt window: real Qt input events on the widgets, sent through
// the window system's route (the window that has the keyboard, a popup menu while one is
// open), so they reach the layer as a real operator's do.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "formsession/qtsession.h"
#include "formsession/sessionoperator.h"
#include "user32/qt/windowbinding.h"

namespace {

// The window the keyboard goes to: an open popup menu, else the dialog's window.
QWindow* keyboardwindow() {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  if (target == nullptr) target = viewof(addresseddialog());
  return target != nullptr ? target->windowHandle() : nullptr;
}

struct qtkey {
  WPARAM key;
  Qt::Key qt;
};
const qtkey qtkeys[] = {
    {VK_TAB, Qt::Key_Tab},       {VK_UP, Qt::Key_Up},         {VK_DOWN, Qt::Key_Down},
    {VK_LEFT, Qt::Key_Left},     {VK_RIGHT, Qt::Key_Right},   {VK_SPACE, Qt::Key_Space},
    {VK_RETURN, Qt::Key_Return}, {VK_ESCAPE, Qt::Key_Escape}, {VK_F10, Qt::Key_F10},
    {VK_MENU, Qt::Key_Alt},
};

Qt::Key qtkeyof(WPARAM key) {
  if (key >= 'A' && key <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (key - 'A'));
  if (key >= '0' && key <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (key - '0'));
  for (const qtkey& k : qtkeys)
    if (k.key == key) return k.qt;
  return Qt::Key_unknown;
}

Qt::KeyboardModifiers modifiersof(int modifiers) {
  Qt::KeyboardModifiers held;
  if (modifiers & withshift) held |= Qt::ShiftModifier;
  if (modifiers & withcontrol) held |= Qt::ControlModifier;
  if (modifiers & withalt) held |= Qt::AltModifier;
  return held;
}

QAction* menuaction(QWidget* window, int command) {
  auto* bar = window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
  if (bar == nullptr) return nullptr;
  int at = 0;
  for (const menutemplate& menu : sessiondialog()->dialogsource->menu) {
    if (at >= bar->actions().size()) break;
    QMenu* popup = bar->actions()[at++]->menu();
    for (int i = 0; popup != nullptr && i < static_cast<int>(menu.items.size()); ++i)
      if (menu.items[static_cast<size_t>(i)].command == command && i < popup->actions().size())
        return popup->actions()[i];
  }
  return nullptr;
}

}  // namespace

void operatorclick(HWND button) {
  QWidget* widget = viewof(button);
  if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton);
}

// No key can put in a text wider than the field, so type writes the text as the program
// does (WM_SETTEXT), on this runner as on the others.
void operatortype(HWND edit, const std::string& text) {
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void operatorpresskey(const keypress& key) {
  QWindow* window = keyboardwindow();
  if (window == nullptr) return;
  const Qt::KeyboardModifiers held = modifiersof(key.modifiers);
  if (key.key == VK_MENU) {
    // Alt alone: down and up with nothing between (QTest would press it twice were Alt
    // also given as the modifier).
    QTest::keyPress(window, Qt::Key_Alt);
    QTest::keyRelease(window, Qt::Key_Alt);
    return;
  }
  const Qt::Key qt = qtkeyof(key.key);
  if (key.key == VK_TAB && (key.modifiers & withshift)) {
    QTest::keyClick(window, Qt::Key_Backtab, held);  // Shift+Tab, as the keyboard names it
    return;
  }
  QTest::keyClick(window, qt, held);
}

void operatorpaste(HWND edit) {
  // The dialog manager's move, as Tab makes it: a line edit focused by Tab selects its whole
  // text, and one that has the focus already has it selected again.
  if (auto* widget = qobject_cast<QLineEdit*>(viewof(edit))) {
    if (widget->hasFocus())
      widget->selectAll();
    else
      widget->setFocus(Qt::TabFocusReason);
  }
  QCoreApplication::processEvents();
  if (QWindow* window = keyboardwindow()) QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
}

void operatorchoosemenu(HWND dialog, int command) {
  if (QAction* action = menuaction(viewof(dialog), command)) action->trigger();
}

void operatorclosebox(HWND dialog) {
  if (QWidget* window = viewof(dialog)) window->close();
}

bool operatorcarryon() {
  return false;
}  // every key press is whole once sent
