// formsession replays an operator's session on the program's dialog, one command a line,
// through the program's own WinMain and WndProc. This part reads and carries out the
// commands through USER32 calls alone, so it is the same on Windows and Linux; each
// platform supplies how message boxes are caught and when the next line is run.
#pragma once
#include <cstdio>
#include <string>

#include "platform.h"

// The program's main dialog, once it has been created; setting it forgets any other.
void setsessiondialog(HWND dialog);
HWND sessiondialog();
// A dialog other than a message box opened over the main dialog (a Tools dialog): prints
// "[dialog CAPTION]", and the commands address it until it closes. The first dialog the
// program creates is the main dialog itself, and prints nothing.
void sessiondialogcreated(std::FILE* out, HWND dialog);
// The same for a dialog known to be opened over the main one; caption: its caption, or
// nullptr to read it from the window.
void sessiondialogopened(std::FILE* out, HWND dialog, const char* caption);
// A dialog is about to be destroyed: one opened over the main dialog prints
// "[closed CAPTION]", and the dialog below it is addressed again.
void sessiondialogclosing(std::FILE* out, HWND dialog);
// The dialog the commands address: the innermost one open.
HWND addresseddialog();

// Reads and carries out input lines until one command has been done (blank and # lines
// are skipped). Returns false at the end of the input.
bool runsessionline(std::FILE* in, std::FILE* out);

// The next command line, blank and # lines skipped; false at the end of the input. A line
// longer than 65536 bytes or holding a NUL is refused on out and skipped. And the line that
// tells the operator could not do one, its bytes escaped as the clipboard's are.
bool readsessioncommand(std::FILE* in, std::FILE* out, std::string* line);
void refusesessionline(std::FILE* out, const std::string& line);

// What the operator answers inside a call of the program that waits for them, the same
// on every runner (sessionanswers.cpp).
// A message box with several buttons, already printed: "buttons: Yes No Cancel", then
// lines until "answer WORD" names one of its buttons; any other line is refused. Returns
// that button, or 0 at the end of the input.
int answermessagebox(std::FILE* in, std::FILE* out, const int* buttons, int count);
// A file dialog: "[open file]" or "[save file]", then lines until "file PATH" (true, with
// PATH the rest of the line as it is) or "cancel" (false); false at the end of the input.
bool answerfiledialog(std::FILE* in, std::FILE* out, bool save, std::string* path);
// The same for a runner whose file dialog is a stand-in: a folder is no file, so the
// dialog, as the system's opens the folder and stays, is cancelled with nothing printed.
bool answerstandinfiledialog(std::FILE* in, std::FILE* out, bool save, std::string* path);

// A message box the program showed: "[CAPTION]" and then its text, line by line.
void printmessagebox(std::FILE* out, const char* caption, const char* text);

// After WinMain has returned: "exit N" when the session ended by the dialog's destruction.
void printsessionend(std::FILE* out, int exitcode);
