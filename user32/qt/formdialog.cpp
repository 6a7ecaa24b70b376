// The dialog window and the keys the dialog manager turns into commands.
#include "user32/qt/formdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

formdialog::formdialog()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client(new QWidget(this)) {
  // A QDialog has no menu bar of its own: a margin-free layout carries it above the client.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client);
}

void formdialog::reject() {
  if (HWND record = boundrecord(this)) operatorpressed(record, VK_ESCAPE);
}

void formdialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (HWND record = boundrecord(this)) operatorclosed(record);
}

void formdialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    if (HWND record = boundrecord(this)) operatorpressed(record, VK_RETURN);
    return;
  }
  QDialog::keyPressEvent(event);
}
