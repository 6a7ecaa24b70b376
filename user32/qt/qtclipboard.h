// The layer's clipboard on the Qt backend: the desktop's, through QClipboard, as UTF-8 text.
#pragma once
#include <string>

void putdesktopclipboard(const std::string& text);
void emptydesktopclipboard();
// False when the clipboard holds no text.
bool desktopclipboard(std::string* text);
