// The chart's own window class: a control that paints the open chart's figures.
#pragma once
#include "platform.h"

// Registers the class for the program's module; true once it is registered.
bool registerchartclass(HINSTANCE instance);
