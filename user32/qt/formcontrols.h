// The form's controls as widgets that behave like the dialog manager's: radio buttons the
// layer checks, edits that refuse what does not fit.
#pragma once
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

#include "user32/editundo.h"

// An auto radio button. Its checked state is the layer's: a click asks the layer, which
// checks it and unchecks the rest of its group, then mirrors that back here.
class formradiobutton : public QRadioButton {
 public:
  explicit formradiobutton(const QString& caption, QWidget* parent);

 protected:
  // A button reacts to a click anywhere in its rectangle, not only on the circle and text.
  bool hitButton(const QPoint& position) const override;
  // Qt would toggle the button itself; the layer decides instead. The arrow keys go to the
  // dialog manager (dialogkeys), which chooses within the dialog group.
  void nextCheckState() override;
};

// A single-line bordered edit without auto-scroll, which takes no more characters than its
// record's limit (EM_LIMITTEXT) from the operator, and only what fits (fieldwidthvalidator,
// made when the operator first reaches the edit).
class formedit : public QLineEdit {
 public:
  explicit formedit(QWidget* parent);
  // The width the text may take up: the contents rectangle less the text's margins.
  int visibletextwidth() const;
  // Whether the edit takes the text: it shows whole in the edit's font, and the Win32
  // dialog's edit of the template's width would take it too.
  bool fits(const QString& text) const;
  // The most characters the operator may give the edit; the program's own text may be longer.
  int limit() const;
  // Ctrl+V and the context menu's Paste: the clipboard's text up to its first line break
  // goes in over the selection, as far as it fits the field and its limit, as a Win32 edit
  // takes it. Qt's own paste would refuse the whole text once any of it did not fit.
  void pastewhatfits();
  // Ctrl+Z and the context menu's Undo: the last change taken back, as the classic edit
  // does it (user32/editundo.h); Qt's own undo would go back step after step.
  void undolast();
  // The program wrote the text: nothing is left to undo.
  void forgetundo() { undo = {}; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void takevalidator();
  // Runs a change of the operator's and notes it as the step to undo.
  template <typename change>
  void asoperator(change made);

  editundo undo;
  bool changing = false;  // inside asoperator: the text changes are the operator's
};

// Refuses a change whose text the edit would not take (formedit::fits), as an edit without
// auto-scroll refuses the character that does not fit. The limit counts the UTF-8 bytes the
// program's field holds.
class fieldwidthvalidator : public QValidator {
 public:
  explicit fieldwidthvalidator(formedit* edit);
  State validate(QString& input, int& position) const override;

 private:
  formedit* edit;
};
