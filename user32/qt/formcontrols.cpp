// Behaviour of the form's radio buttons and edits.
#include "user32/qt/formcontrols.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

formradiobutton::formradiobutton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  // Exclusivity is the layer's, per dialog group; Qt's own would join every radio button
  // of the dialog into one set.
  setAutoExclusive(false);
}

bool formradiobutton::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

void formradiobutton::nextCheckState() {}

formedit::formedit(QWidget* parent) : QLineEdit(parent) {
  setFrame(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setValidator(new fieldwidthvalidator(this));
}

int formedit::visibletextwidth() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  // Qt insets the text by two pixels on each side of the contents rectangle.
  constexpr int textinset = 2;
  return contents.width() - margins.left() - margins.right() - 2 * textinset;
}

bool formedit::fits(const QString& text) const {
  return QFontMetrics(font()).horizontalAdvance(text) <= visibletextwidth();
}

fieldwidthvalidator::fieldwidthvalidator(formedit* edit) : QValidator(edit), edit(edit) {}

QValidator::State fieldwidthvalidator::validate(QString& input, int&) const {
  for (const QChar character : input) {
    if (character.unicode() > 0xff) return Invalid;
  }
  const QFontMetrics metrics(edit->font());
  const int advance = metrics.horizontalAdvance(input);
  if (advance <= edit->visibletextwidth()) return Acceptable;
  // The program may have written a text wider than the field; deleting from it is allowed.
  return advance < metrics.horizontalAdvance(edit->text()) ? Acceptable : Invalid;
}
