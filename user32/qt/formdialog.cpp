// The dialog window, which leaves closing to the program.
#include "user32/qt/formdialog.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "user32/backend.h"
#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

formdialog::formdialog(const windowframe& frame)
    : QDialog(nullptr, frame.flags), client(new QWidget(this)), sizeable(frame.sizeable) {
  // A QDialog has no menu bar of its own: a margin-free layout carries it above the client.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A sizeable window never shrinks below the form, and when it grows the form keeps its
  // place at the top left, as a dialog's controls do on Windows; the menu bar spans it.
  layout->setSizeConstraint(frame.sizeable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
  layout->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);
  client->installEventFilter(this);
}

void formdialog::setclientsize(const dialogbaseunits& dialogunits, int width, int height,
                               bool follows) {
  units = dialogunits;
  const QSize size(dialogxtopixels(units, width), dialogytopixels(units, height));
  followswindow = follows && sizeable;
  if (!followswindow) {
    client->setFixedSize(size);
    return;
  }
  client->setMinimumSize(size);
  layout()->setAlignment(client, Qt::Alignment());  // it fills the window
}

void formdialog::reject() {}

void formdialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (HWND record = boundrecord(this)) reportclosebox(record);
}

// A new size of the client area goes to the layer as the operator's, which the program's
// loop delivers as WM_SIZE; the size the record has already is not news.
bool formdialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client && event->type() == QEvent::Resize && followswindow) {
    HWND record = boundrecord(this);
    const RECT& known = record != nullptr ? record->placement : RECT{};
    if (record != nullptr && (client->width() != known.right - known.left ||
                              client->height() != known.bottom - known.top))
      operatorresized(record, client->width(), client->height());
  }
  return QDialog::eventFilter(watched, event);
}
