// The dialog window, which leaves closing to the program.
#include "user32/qt/formdialog.h"

#include <QCloseEvent>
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

void formdialog::reject() {}

void formdialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (HWND record = boundrecord(this)) reportclosebox(record);
}
