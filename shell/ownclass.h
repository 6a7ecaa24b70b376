// The program's own control classes (the chart, the compare table): registered once for
// the program's module, with the arrow cursor and no background, since each paints every
// pixel itself.
#pragma once
#include "platform.h"

// Registers the class `name` with `procedure` unless `*registered` says it already is;
// true once it is registered.
bool registerownclass(HINSTANCE instance, const char* name, WNDPROC procedure, bool* registered);
