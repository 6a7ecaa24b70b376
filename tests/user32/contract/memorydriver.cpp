// The dialog contract's driver for the in-memory dialog, which has no events of its own.
#include "tests/user32/contract/contractdriver.h"
#include "user32/memory/memorybackend.h"

void installcontractbackend() { useinmemorybackend(); }
void runplatformevents() {}
HINSTANCE contractinstance() { return nullptr; }  // the layer reads the one resource script
contractrunner thisrunner() { return contractrunner::memory; }
