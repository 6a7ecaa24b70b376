// formsession on Windows: a computer-based-training hook on the program's thread that
// notes the main dialog as the dialog manager creates it, notes the dialogs opened over it,
// and answers its message boxes and file dialogs.
#pragma once
#include <cstdio>

// Installs the hook for the calling thread, and the watch on the program's file dialogs
// (filedialogwatch.h); each message box and file dialog is printed to out.
bool installsessionhook(std::FILE* out);
void removesessionhook();

// True while a message box or file dialog of the program is on screen, between its
// activation and its destruction: no session line may run inside its own loop.
bool messageboxopen();

// Answers a box or dialog of the program that was made but never activated; false when
// there is none. The session's ticks call it, which its own loop dispatches.
bool answerwaitingwindows();

// A file dialog that was given a name and is still open refused it (a folder of that
// name, say): it is cancelled, and said on standard error. False when there is none.
bool cancelrefusedfiledialog();
