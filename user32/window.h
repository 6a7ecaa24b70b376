// The layer's window record: the dialog or one of its controls, as data. The layer alone
// writes them; a backend reads them to show them (the Qt backend mirrors them on screen).
#pragma once
#include "user32/editundo.h"
#include <string>
#include <vector>

#include "user32/resourcescript/dialogtemplate.h"
#include "user32/painting.h"
#include "user32/user32.h"

struct windowclassrecord;  // a registered window class (windowclasses.cpp)

struct HWND__ {
  bool isdialog = false;
  const controltemplate* source = nullptr;  // controls: the template row
  const dialogtemplate* dialogsource = nullptr;  // the dialog: its template
  int id = 0;
  std::string text;  // caption or field text
  bool checked = false;
  // Controls: WS_TABSTOP, from the template; a radio button's follows its check each time
  // the check is set, so a group once chosen is entered by Tab at its chosen button only.
  bool tabstop = false;
  bool enabled = true;
  bool visible = false;
  HWND__* parent = nullptr;          // controls: their dialog
  HWND__* owner = nullptr;           // the dialog: the dialog that owns it (a modal one's), if any
  bool modalended = false;           // the dialog: EndDialog was called, its modal loop ends
  INT_PTR modalresult = 0;           // the dialog: EndDialog's value, DialogBoxParamA's result
  std::vector<HWND__*> children;     // the dialog: its controls in tab order
  HWND__* focus = nullptr;           // the dialog: the control holding the keyboard focus
  // The dialog: the push button drawn as the default, which Enter presses while it has the
  // focus. The dialog manager gives the look to a push button it moves the focus to, and
  // back to the template's default when it moves the focus anywhere else; a click moves
  // only the focus. At first the template's default (null when it has none).
  HWND__* defaultlook = nullptr;
  DLGPROC procedure = nullptr;       // the dialog: its dialog procedure
  HICON smallicon = nullptr;
  // Edits: the selection, from its anchor to the caret (equal when nothing is selected),
  // and the most characters the operator may type or paste (Win32's default until
  // EM_LIMITTEXT).
  size_t selectionanchor = 0;
  size_t caret = 0;
  size_t textlimit = 30000;
  editundo undo;  // edits: the one change Ctrl+Z takes back
  bool pushed = false;  // buttons: Space is held down on it
  const windowclassrecord* windowclass = nullptr;  // a control of a registered class
  // In pixels: a control's rectangle in its dialog's client area; the dialog's client area,
  // at 0, 0. Set from the template when the dialog is made, then by MoveWindow and by the
  // operator's resizing of the dialog.
  RECT placement{};
  bool invalid = false;  // a WM_PAINT is due
};
