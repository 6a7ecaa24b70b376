// The program's builds: File > Open Build..., Save Build and Save Build As..., the question
// before leaving a changed build, and the build named on the command line.
#pragma once
#include "platform.h"

// A new dialog starts with no build open.
void forgetbuild();

void openbuildcommand(HWND dialog);
void savebuildcommand(HWND dialog);
void savebuildascommand(HWND dialog);

// Whether the program may leave (or put another build on the form): at once with no build
// open or none changed since it was opened or saved; else after asking "Save changes to
// NAME?", Yes saving it first (a failed save stays), No leaving, Cancel staying.
bool keepchangesornot(HWND dialog);

// Opens the build the command line names, if it names one.
void openstartbuild(HWND dialog);
