// The input step of a calculation: reads the form into the engine quantities.
#pragma once
#include "platform.h"

// Walks the form group by group, storing each value and stopping at the first that fails
// its check. Returns 0 when every check passed (quantities and both flags set), 1 with the
// message in errormessagestring otherwise. May raise the gasket bore field to the bore.
int getoperatorinput(HWND dialog);
