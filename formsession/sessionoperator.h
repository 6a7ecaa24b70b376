// What the operator does, as a runner of the scripts makes it happen. On the in-memory
// dialog and the real Win32 dialog it is posted to the program's queue as the system posts
// input (postedoperator.cpp); on the Qt window it is real Qt input on the widgets. The
// command has been checked first: the control exists and can take the action.
#pragma once
#include <string>

#include "formsession/keys.h"
#include "platform.h"

// A click on an enabled button.
void operatorclick(HWND button);
// The whole text of an enabled edit replaced, as WM_SETTEXT replaces it.
void operatortype(HWND edit, const std::string& text);
// A key pressed and released in the window that has the focus.
void operatorpresskey(const keypress& key);
// The clipboard holds text already; the focus moves into the enabled edit as Tab moves it,
// and Ctrl+V is pressed there.
void operatorpaste(HWND edit);
// A menu item chosen with the mouse (posted, as the menu posts it); the close box.
void operatorchoosemenu(HWND dialog, int command);
void operatorclosebox(HWND dialog);
// Carries on with what an earlier command began (the rest of a key press), a message at a
// time, each once the program has read the one before. False when nothing is left.
bool operatorcarryon();
