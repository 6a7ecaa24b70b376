// What the dialog contract needs of the platform it runs on beyond the documented calls:
// one thin driver per runner (the in-memory dialog, the Qt window, the real Win32 dialog).
// Everything the contract does to the dialog goes through the Win32 calls themselves.
#pragma once
#include "platform.h"

// Makes the platform ready and fresh, before each test creates its dialog.
void installcontractbackend();
// Lets the platform's own pending events run (the Qt event loop); nothing on the others.
void runplatformevents();
// The module whose resources hold the form's templates.
HINSTANCE contractinstance();
// Which runner this is: for the rare rule a runner is known to break, until it is mended.
enum class contractrunner { memory, qt, win32 };
contractrunner thisrunner();
