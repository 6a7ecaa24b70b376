// The keys the dialog manager, the system and the menu take, caught on the form's widgets
// and menus before Qt acts on them and reported to the layer for the program's loop: Tab
// and Shift+Tab, Enter, Escape, the arrow keys outside an edit, F10, Alt alone and Alt with
// a letter, Ctrl with a letter or digit for the program's accelerators; while the layer's
// menu is active, every key. Every other key stays the widget's own: typing, the caret and
// the clipboard in an edit, Space on a button. Qt's own shortcuts for them (the menu bar's
// mnemonics and its Alt navigation) never run.
#pragma once
#include <QObject>

class dialogkeys : public QObject {
 public:
  explicit dialogkeys(QObject* parent) : QObject(parent) {}

 protected:
  // Installed on the dialog window, each of its controls, its menu bar and its menus.
  bool eventFilter(QObject* watched, QEvent* event) override;
};
