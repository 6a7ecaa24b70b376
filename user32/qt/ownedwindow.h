// A dialog with an owner (a modal one's) as a Qt window: kept over its owner's window and
// modal to it, with the frame its template's styles ask for.
#pragma once
#include "user32/qt/formdialog.h"
#include "user32/window.h"

// Does nothing for a dialog without an owner, or whose owner has no window.
void placeonowner(formdialog* window, HWND dialog);

// After an owned dialog has gone: its owner's window is the active one again, as Win32
// activates the owner when a modal dialog ends.
void returntoowner(HWND dialog);
