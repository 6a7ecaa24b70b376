// Owned dialogs on Qt: a child window of the owner's, window-modal, so Qt keeps the
// operator out of the owner while the program's modal loop runs, as Win32 does by
// disabling it.
#include "user32/qt/ownedwindow.h"

#include <algorithm>
#include <string>

#include "user32/qt/windowbinding.h"

namespace {

bool hasstyle(const dialogtemplate& source, const char* style) {
  return std::find(source.styles.begin(), source.styles.end(), std::string(style)) !=
         source.styles.end();
}

// The frame of the template's styles: a modal frame has no minimise box unless it asks.
Qt::WindowFlags frameof(const dialogtemplate& source) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (hasstyle(source, "WS_CAPTION")) flags |= Qt::WindowTitleHint;
  if (hasstyle(source, "WS_SYSMENU")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (hasstyle(source, "WS_MINIMIZEBOX")) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

void placeonowner(formdialog* window, HWND dialog) {
  QWidget* owner = viewof(dialog->owner);
  if (owner == nullptr || dialog->dialogsource == nullptr) return;
  window->setParent(owner, frameof(*dialog->dialogsource));
  window->setWindowModality(Qt::WindowModal);
}

void returntoowner(HWND dialog) {
  if (QWidget* owner = viewof(dialog->owner)) owner->activateWindow();
}
