// Owned dialogs on Qt: a child window of the owner's, window-modal, so Qt keeps the
// operator out of the owner while the program's modal loop runs, as Win32 does by
// disabling it.
#include "user32/qt/ownedwindow.h"

#include "user32/qt/windowbinding.h"
#include "user32/qt/windowframe.h"

void placeonowner(formdialog* window, HWND dialog) {
  QWidget* owner = viewof(dialog->owner);
  if (owner == nullptr || dialog->dialogsource == nullptr) return;
  // The frame of the template's styles (a modal frame has no minimise box unless it asks),
  // as a dialog of its owner's rather than a window of its own.
  const Qt::WindowFlags frame = frameof(*dialog->dialogsource).flags;
  window->setParent(owner, (frame & ~Qt::WindowType_Mask) | Qt::Dialog);
  window->setWindowModality(Qt::WindowModal);
}

void returntoowner(HWND dialog) {
  if (QWidget* owner = viewof(dialog->owner)) owner->activateWindow();
}
