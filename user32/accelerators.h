// Accelerator tables (LoadAcceleratorsA, TranslateAcceleratorA): a key with Ctrl, Shift or
// Alt that the program's message loop turns into a command, as Win32 programs do.
#pragma once
#include "user32/user32.h"

typedef struct HACCEL__* HACCEL;

// The table of the resource script named name (MAKEINTRESOURCEA(id) or a word), or
// nullptr when the script has none.
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
// A key-down message (WM_KEYDOWN, or WM_SYSKEYDOWN with Alt held or for F10) that matches
// an entry, with exactly its modifiers held as the key state says, becomes WM_COMMAND (the
// command, 1 in the high word) to window; returns TRUE then, and FALSE for every other
// message.
int TranslateAcceleratorA(HWND window, HACCEL table, MSG* message);
