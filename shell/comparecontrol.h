// The compare table's own window class: a control that paints the open comparison, a
// column for each build and a row for each item of the build sheet.
#pragma once
#include "platform.h"

// Registers the class for the program's module; true once it is registered.
bool registercompareclass(HINSTANCE instance);
