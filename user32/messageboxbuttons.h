// The buttons a message box shows for its type, as Win32 lays them out: what every
// backend offers and what the box's answer may be.
#pragma once
#include "user32/user32.h"

// Fills buttons with the ids of the box's buttons in order (IDOK, IDYES, ...) and returns
// how many; a type our layer does not know shows OK alone.
int messageboxbuttons(UINT type, int buttons[3]);

// The answer when the operator leaves a box with Escape or its close box: Cancel where the
// box has one, else its only button; 0 for a box Escape cannot leave.
int messageboxescape(UINT type);
