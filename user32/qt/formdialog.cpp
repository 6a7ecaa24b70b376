// The dialog window, which leaves closing to the program.
#include "user32/qt/formdialog.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

formdialog::formdialog(const windowframe& frame)
    : QDialog(nullptr, frame.flags), client(new QWidget(this)) {
  // A QDialog has no menu bar of its own: a margin-free layout carries it above the client.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A sizeable window never shrinks below the form, and when it grows the form keeps its
  // place at the top left, as a dialog's controls do on Windows; the menu bar spans it.
  layout->setSizeConstraint(frame.sizeable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
  layout->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);
}

void formdialog::reject() {}

void formdialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (HWND record = boundrecord(this)) reportclosebox(record);
}
