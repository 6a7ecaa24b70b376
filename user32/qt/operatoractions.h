// The operator's actions on the window, reported to the layer through backend.h. The layer
// posts each to its queue; the program's loop does the rest once it reads them, as on Win32.
#pragma once
#include <QString>

#include "user32/window.h"

// A click on a button: BM_CLICK to the button.
void reportclick(HWND button);
// The edit's text after the operator's change.
void reporttyping(HWND edit, const QString& text);
// A menu item: its command as WM_COMMAND to the dialog.
void reportmenuitem(HWND dialog, int command);
// The close box: WM_SYSCOMMAND SC_CLOSE to the dialog.
void reportclosebox(HWND dialog);
// The operator left the layer's menu by the mouse: chose an item or clicked elsewhere.
void reportmenuleft(HWND dialog);
// Qt moved its focus to the control. Not reported while the layer's own change is mirrored.
void reportfocus(HWND control);

// While one exists, the backend is mirroring the layer's records: the focus Qt gives a
// widget meanwhile is the layer's doing, and reporting it back would undo later moves.
class mirroringrecords {
 public:
  mirroringrecords();
  ~mirroringrecords();
  mirroringrecords(const mirroringrecords&) = delete;
  mirroringrecords& operator=(const mirroringrecords&) = delete;
};
