// The keys the dialog manager answers, taken from the form's widgets before Qt acts on them
// and reported to the layer for the program's loop: Tab and Shift+Tab, Enter, Escape, the
// arrow keys outside an edit, and Ctrl with a letter or digit for the program's
// accelerators. Every other key stays the widget's own: typing, the cursor and the
// clipboard in an edit, Space on a button.
#pragma once
#include <QObject>

class dialogkeys : public QObject {
 public:
  explicit dialogkeys(QObject* parent) : QObject(parent) {}

 protected:
  // Installed on the dialog window and each of its controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
};
