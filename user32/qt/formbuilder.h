// Builds the dialog window from a dialog record and its template: menu bar, group boxes,
// radio buttons, edits, labels and push buttons at their positions.
#pragma once
#include "user32/window.h"
#include "user32/qt/formdialog.h"

// A new, hidden window for the dialog, every control bound to its record. nullptr when
// the record carries no template.
formdialog* buildformdialog(HWND dialog);

// Makes a widget show its record's text, checked and enabled state.
void mirrorrecord(HWND window);
