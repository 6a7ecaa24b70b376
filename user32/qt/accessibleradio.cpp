// An accessible radio button: its role, caption, checked state and the action that
// chooses it.
#include "user32/qt/accessibleradio.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace {

class accessibleradio : public QAccessibleWidget {
 public:
  explicit accessibleradio(QRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      QString caption = button()->text();
      // "&&" shows one ampersand; a single one marks the mnemonic and is not spoken.
      for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0;
           at = caption.indexOf(QLatin1Char('&'), at + 1)) {
        caption.remove(at, 1);
      }
      return caption;
    }
    return QAccessibleWidget::text(which);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
  }

  // Choosing it is a click: on the form's buttons the layer makes it its group's choice.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(toggleAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      if (widget()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// Asked before Qt's own factory, which was installed first. Qt asks while the button is
// being made, before it is one of the form's: every radio button is answered for.
QAccessibleInterface* radiobuttons(const QString& classname, QObject* object) {
  if (classname != QLatin1String("QRadioButton")) return nullptr;
  auto* button = qobject_cast<QRadioButton*>(object);
  return button != nullptr ? new accessibleradio(button) : nullptr;
}

}  // namespace

void useaccessibleradiobuttons() {
  QAccessible::installFactory(radiobuttons);  // a factory installed already is not added twice
}
