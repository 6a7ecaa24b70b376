// Turns the dialog manager's keys into WM_KEYDOWN for the control the key was pressed in,
// and Ctrl with a letter or digit into the key messages of the chord.
#include "user32/qt/dialogkeys.h"

#include <QKeyEvent>
#include <QWidget>

#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

namespace {

// The virtual key the dialog manager would take for this key press, or 0 when the widget
// keeps it. Qt moves the focus on Tab itself and lets a dialog close on Escape: both must
// be the layer's instead.
WPARAM dialogkey(const QKeyEvent& key, HWND window) {
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = held == Qt::NoModifier;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return (held & (Qt::ControlModifier | Qt::AltModifier)) ? 0 : VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return plain ? VK_RETURN : 0;
    case Qt::Key_Escape:
      return plain ? VK_ESCAPE : 0;
  }
  // An edit moves its cursor with the arrows; every other control hands them to the dialog
  // manager, which moves through its group.
  if (window->isdialog || window->source->kind == controlkind::edit) return 0;
  switch (key.key()) {
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Left: return VK_LEFT;
  }
  return 0;
}

// A letter or digit with Ctrl held, which the program's accelerators may take; 0 for any
// other key, and for the edit's own Ctrl keys, which stay the edit's as in a Win32 edit.
WPARAM chordkey(const QKeyEvent& key) {
  if (!(key.modifiers() & Qt::ControlModifier)) return 0;
  const int pressed = key.key();
  bool letterordigit = (pressed >= Qt::Key_A && pressed <= Qt::Key_Z) ||
                       (pressed >= Qt::Key_0 && pressed <= Qt::Key_9);
  if (!letterordigit) return 0;
  for (QKeySequence::StandardKey editing :
       {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll,
        QKeySequence::Undo, QKeySequence::Redo})
    if (key.matches(editing)) return 0;
  return static_cast<WPARAM>(pressed);  // Qt's letter and digit keys are their upper-case ASCII
}

}  // namespace

bool dialogkeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  HWND window = boundrecord(qobject_cast<QWidget*>(watched));
  if (window == nullptr) return false;  // the dialog is gone: nothing answers
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (const WPARAM chord = chordkey(key)) {
    reportchord(window, chord, (key.modifiers() & Qt::ShiftModifier) != 0,
                (key.modifiers() & Qt::AltModifier) != 0);
    return true;
  }
  const WPARAM virtualkey = dialogkey(key, window);
  if (virtualkey == 0) return false;
  const bool shift = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
  reportkey(window, virtualkey, virtualkey == VK_TAB && shift);
  return true;
}
