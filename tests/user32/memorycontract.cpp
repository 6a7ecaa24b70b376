// Runs the dialog contract on the in-memory backend, which has no events of its own.
#include "user32/memory/memorybackend.h"
#include "tests/user32/dialogcontract.h"

void installcontractbackend() {
  useinmemorybackend();
}
void pumpbackend() {}
