// Runs the dialog contract on the in-memory backend, which has no events of its own.
#include "shell/memory/memorybackend.h"
#include "tests/platform/dialogcontract.h"

void installcontractbackend() {
  useinmemorybackend();
}
void pumpbackend() {}
