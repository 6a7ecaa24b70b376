// The resource script of the running program, which the program hands to the layer at
// start-up (its build links the script in as text, see resources/CMakeLists.txt).
#pragma once

// Keeps the script text, which must outlive every dialog; read once, when a dialog is first
// asked for. The last script installed is the one read.
void installresourcescript(const char* script);
// The installed script's text; "" before one is installed.
const char* installedresourcescript();
