// The dialog contract's driver for the Qt window: the backend's widgets mirror the layer's
// records, and their events run between the contract's steps.
#include <QCoreApplication>

#include "tests/user32/contract/contractdriver.h"
#include "user32/qt/qtbackend.h"

void installcontractbackend() { useqtbackend(); }

void runplatformevents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HINSTANCE contractinstance() { return nullptr; }  // the layer reads the one resource script
contractrunner thisrunner() { return contractrunner::qt; }
