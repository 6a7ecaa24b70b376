// formsession on Windows: a computer-based-training hook on the program's thread that
// notes the main dialog as the dialog manager creates it and answers its message boxes.
#pragma once
#include <cstdio>

// Installs the hook for the calling thread; each message box is printed to out.
bool installsessionhook(std::FILE* out);
void removesessionhook();

// True while a message box of the program is on screen, between its activation and its
// destruction: no session line may run inside the box's own loop.
bool messageboxopen();
