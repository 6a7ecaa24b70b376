// The program's modal message boxes: a caption, the text, the buttons and the icon of the
// box's type; Ctrl+C copies the box, as the operator expects from a Windows box.
#pragma once
#include <QMessageBox>

#include "user32/user32.h"

class copyablemessagebox : public QMessageBox {
 public:
  copyablemessagebox(QWidget* owner, const QString& caption, const QString& text, UINT type);
  // What Ctrl+C puts on the clipboard: caption, text and button between dashed rules.
  QString copiedtext() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString caption;
  QString body;
};

// The icon a box type asks for: the error, warning or information icon, or none.
QMessageBox::Icon iconoftype(UINT type);

// Shows the box modally and returns once it has been answered: the button pressed.
int showmessagebox(QWidget* owner, const char* text, const char* caption, UINT type);
