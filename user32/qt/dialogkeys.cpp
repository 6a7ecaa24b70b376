// Turns the keys the layer takes into the key messages a keyboard gives Win32, for the
// window the key was pressed in (the dialog, for the menu bar and its menus), and Ctrl with
// a letter or digit into the key messages of the chord.
#include "user32/qt/dialogkeys.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "user32/backend.h"
#include "user32/menus.h"
#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

namespace {

// The record the key is for: the form's widget, or the dialog of a menu bar or menu.
HWND recordof(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return nullptr;
  if (HWND record = boundrecord(widget)) return record;
  bool menu = qobject_cast<QMenuBar*>(widget) != nullptr || qobject_cast<QMenu*>(widget) != nullptr;
  if (!menu) return nullptr;
  // A menu of the form belongs to the menu bar of the dialog's window; a popup has none.
  for (QObject* up = widget->parent(); up != nullptr; up = up->parent())
    if (auto* ancestor = qobject_cast<QWidget*>(up))
      if (HWND record = boundrecord(ancestor); record != nullptr && record->isdialog) return record;
  return nullptr;
}

WPARAM letterkey(int key) {
  return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<WPARAM>('A' + (key - Qt::Key_A)) : 0;
}

// The virtual key the layer takes for this key, or 0 when the widget keeps it. Qt moves
// the focus on Tab itself and lets a dialog close on Escape: both must be the layer's.
WPARAM takenkey(const QKeyEvent& key, HWND window, bool inmenu) {
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = held == Qt::NoModifier;
  const bool alt = (held & Qt::AltModifier) != 0;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return (held & (Qt::ControlModifier | Qt::AltModifier)) ? 0 : VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return plain || inmenu ? VK_RETURN : 0;
    case Qt::Key_Escape:
      return plain || inmenu ? VK_ESCAPE : 0;
    case Qt::Key_F10:
      return VK_F10;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Space:
      if (inmenu) return VK_SPACE;  // the menu's, as Enter is
      break;
  }
  // With Alt held, or while the menu has the keys, a letter is a mnemonic.
  if (WPARAM letter = letterkey(key.key()); letter != 0 && (alt || inmenu)) return letter;
  // An edit moves its caret with the arrows; every other control, and the menu, hands them
  // to the layer. An edit passes up to the window the arrows it has no use for, which are
  // still the edit's.
  bool edit = !window->isdialog && window->source->kind == controlkind::edit;
  if ((edit || window->isdialog) && !inmenu) return 0;
  switch (key.key()) {
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Left:
      return VK_LEFT;
  }
  return 0;
}

// A letter or digit with Ctrl held, which the program's accelerators may take; 0 for any
// other key, and for the edit's own Ctrl keys, which stay the edit's as in a Win32 edit.
// While the menu has the keys every such chord is the menu's, which takes none of them for
// a mnemonic: Ctrl+X there is no "x".
WPARAM chordkey(const QKeyEvent& key, bool inmenu) {
  if (!(key.modifiers() & Qt::ControlModifier)) return 0;
  const int pressed = key.key();
  bool letterordigit = (pressed >= Qt::Key_A && pressed <= Qt::Key_Z) ||
                       (pressed >= Qt::Key_0 && pressed <= Qt::Key_9);
  if (!letterordigit) return 0;
  if (inmenu) return static_cast<WPARAM>(pressed);
  // Ctrl+A and the redo keys are none of the classic edit's: they go to the layer, which
  // types nothing for them.
  for (QKeySequence::StandardKey editing :
       {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo})
    if (key.matches(editing)) return 0;
  return static_cast<WPARAM>(pressed);  // Qt's letter and digit keys are their upper-case ASCII
}

bool iskey(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

}  // namespace

bool dialogkeys::eventFilter(QObject* watched, QEvent* event) {
  if (!iskey(event->type())) return false;
  HWND window = recordof(watched);
  if (window == nullptr) return false;  // the dialog is gone: nothing answers
  const HWND dialog = window->isdialog ? window : window->parent;
  const bool inmenu = activemenu().owner == dialog;
  auto& key = static_cast<QKeyEvent&>(*event);
  if (const WPARAM chord = chordkey(key, inmenu)) {
    if (event->type() == QEvent::ShortcutOverride) {
      key.accept();
    } else if (event->type() == QEvent::KeyPress) {
      operatorchord(window, chord, (key.modifiers() & Qt::ShiftModifier) != 0,
                    (key.modifiers() & Qt::AltModifier) != 0);
    }
    return true;
  }
  const WPARAM virtualkey = takenkey(key, window, inmenu);
  if (virtualkey == 0) {
    // While the menu has the keys, no other key reaches a widget or the menus.
    if (inmenu && event->type() != QEvent::ShortcutOverride) return true;
    return false;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    key.accept();  // the key press comes to the widget, and no shortcut of Qt's runs
    return true;
  }
  const bool press = event->type() == QEvent::KeyPress;
  const bool shift = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
  const bool alt = (key.modifiers() & Qt::AltModifier) != 0;
  operatorkey(window, virtualkey, press,
              {virtualkey == VK_TAB && shift, alt, key.isAutoRepeat()});
  return true;
}
