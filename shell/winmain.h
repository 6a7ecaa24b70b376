// The program's entry point and the module instance it keeps.
#pragma once
#include "platform.h"

extern HINSTANCE hInst;  // stored first thing; the dialog procedure loads its icon from it

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandline, int showcommand);
