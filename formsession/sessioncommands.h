// What formsession's command files share: the controls a command names, the kinds it
// tells apart, and the commands each file adds. Each command returns false when the
// operator could not do it, and the line is refused.
#pragma once
#include <cstdio>
#include <string>

#include "platform.h"

// A control id written as plain decimal digits; -1 for anything else.
int parseid(const std::string& word);
// The one control of this id in the dialog the session addresses, or nullptr when there
// is none or several share it.
HWND sessioncontrol(int id);
bool isclass(HWND control, const char* name);
// An edit that is enabled, the only kind that takes typing or a paste.
bool isenablededit(HWND control);
// Splits "ID TEXT" at the first space: the text is the rest of the line, as it is.
HWND editnamed(const std::string& rest, std::string* text);

// Whether a menu is active, the menu bar or a menu of it: the operator's keys go to it.
bool menuactive();

// show focus: "focus ID", "focus menu" or "focus none".
bool showfocus(std::FILE* out);
// paste ID TEXT, and clipboard.
bool pastecommand(const std::string& rest);
bool showclipboard(std::FILE* out);
// Empties the clipboard, so every session starts from the same one.
void emptyclipboard();
