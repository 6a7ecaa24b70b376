// The program's builds: File > New Build, Open Build..., Save Build and Save Build As...,
// the question before leaving a changed build, and the build named on the command line.
#pragma once
#include <cstddef>

#include "form/build.h"
#include "platform.h"

// The open build's file name as the caption shows it, or "" while none is open.
void openbuildname(char* name, std::size_t capacity);

// A new dialog starts with no build open.
void forgetbuild();

// The form as the program starts it, its caption the program's title and the engine's
// figures fresh, once a changed build has been saved or let go.
void newbuildcommand(HWND dialog);
void openbuildcommand(HWND dialog);
void savebuildcommand(HWND dialog);
void savebuildascommand(HWND dialog);

// Whether the program may leave (or put another build on the form): at once with no build
// open or none changed since it was opened or saved; else after asking "Save changes to
// NAME?", Yes saving it first (a failed save stays), No leaving, Cancel staying.
bool keepchangesornot(HWND dialog);

// Asks for a file to keep a web page in and writes the page there as builds are written:
// the file replaced whole or left as it was, a failure told in an Error box naming it.
void savepagecommand(HWND owner, const char* page, std::size_t length);

// Asks for a build file and reads it into *read, its name as the caption would show it in
// name, without putting it on the form; false when cancelled or refused (the refusal told
// in an Error box over owner, as Open tells it).
bool choosebuildtoread(HWND owner, build* read, char* name, std::size_t capacity);

// Opens the build the command line names, if it names one.
void openstartbuild(HWND dialog);
