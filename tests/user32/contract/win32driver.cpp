// The dialog contract's driver for the real Win32 dialog: the system's dialog manager,
// the templates compiled into this test program.
#include "tests/user32/contract/contractdriver.h"

void installcontractbackend() {}
void runplatformevents() {}
HINSTANCE contractinstance() { return GetModuleHandleA(nullptr); }
contractrunner thisrunner() { return contractrunner::win32; }
