// The main dialog's procedure: keeps the form consistent, runs calculations, shows the
// About box and ends the program.
#pragma once
#include "platform.h"

// The program's title, in the dialog's caption and the About box.
constexpr const char* programtitle = "Engine Compression Calculator";

INT_PTR CALLBACK WndProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
