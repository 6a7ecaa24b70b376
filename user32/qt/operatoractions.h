// The operator's actions on the window, handed to the layer's dialog manager, which does
// what Win32's would and calls the dialog procedure at once. Each action also wakes the
// backend's wait for input.
#pragma once
#include "user32/window.h"

bool operatorclicked(HWND control);
bool operatortypedtext(HWND edit, const char* text);
void operatorcommand(HWND dialog, int command);
// A key the dialog manager answers (Enter, Escape, the arrow keys) pressed in a window of
// the dialog; false when the dialog manager left it alone.
bool operatorpressed(HWND window, WPARAM key);
// The window's close box.
void operatorclosed(HWND dialog);

// Whether the operator did something since the flag was last cleared.
bool takeoperatoraction();
