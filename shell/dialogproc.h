// The main dialog's procedure: keeps the form consistent, runs calculations, shows the
// About box and ends the program.
#pragma once
#include "platform.h"

INT_PTR CALLBACK WndProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
