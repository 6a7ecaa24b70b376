// The dialog window, which leaves closing to the program.
#include "user32/qt/formdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "user32/backend.h"
#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

formscroller::formscroller(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // The dialog's own background shows through, as it did under the controls before.
  viewport()->setAutoFillBackground(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void formscroller::setroom(const QSize& most) {
  room = most;
  updateGeometry();
}

QSize formscroller::sizeHint() const {
  const QWidget* form = widget();
  if (form == nullptr) return QSize();
  const QSize whole = widgetResizable() ? form->minimumSize() : form->size();
  QSize wanted = whole;
  // A scroll bar along one side takes room from the other.
  const bool tall = whole.height() > room.height();
  const bool wide = whole.width() > room.width();
  if (tall) wanted.rwidth() += verticalScrollBar()->sizeHint().width();
  if (wide) wanted.rheight() += horizontalScrollBar()->sizeHint().height();
  return wanted.boundedTo(room);
}

formdialog::formdialog(const windowframe& frame)
    : QDialog(nullptr, frame.flags),
      client(new QWidget),
      scrolling(new formscroller(this)),
      sizeable(frame.sizeable) {
  scrolling->setWidget(client);
  client->setAutoFillBackground(false);  // which setWidget turned on
  // A QDialog has no menu bar of its own: a margin-free layout carries it above the client.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A sizeable window never shrinks below the form, and when it grows the form keeps its
  // place at the top left, as a dialog's controls do on Windows; the menu bar spans it.
  layout->setSizeConstraint(frame.sizeable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
  layout->addWidget(scrolling, 0, Qt::AlignLeft | Qt::AlignTop);
  client->installEventFilter(this);
  // The control the focus moves to is scrolled into view, by whatever moved it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && client->isAncestorOf(now)) scrolling->ensureWidgetVisible(now);
  });
}

void formdialog::fitwithin(const QSize& area, const QSize& chrome) {
  scrolling->setroom((area - chrome).expandedTo(QSize(0, 0)));
  adjustSize();
}

void formdialog::setclientsize(const dialogbaseunits& dialogunits, int width, int height,
                               bool follows) {
  units = dialogunits;
  const QSize size(dialogxtopixels(units, width), dialogytopixels(units, height));
  followswindow = follows && sizeable;
  if (!followswindow) {
    client->setFixedSize(size);
    scrolling->updateGeometry();
    return;
  }
  client->setMinimumSize(size);
  scrolling->setWidgetResizable(true);
  scrolling->updateGeometry();
  layout()->setAlignment(scrolling, Qt::Alignment());  // it fills the window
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
