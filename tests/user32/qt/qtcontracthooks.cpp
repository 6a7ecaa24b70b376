// The dialog contract's hooks for the Qt backend.
#include <QCoreApplication>

#include "user32/qt/qtbackend.h"
#include "tests/user32/dialogcontract.h"

void installcontractbackend() { useqtbackend(); }

void pumpbackend() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
