// The layer's clipboard on the Qt backend: the desktop's, through QClipboard, as 8-bit text.
#pragma once
#include <string>

void putdesktopclipboard(const std::string& text);
void emptydesktopclipboard();
// False when the clipboard holds no text, or text beyond 8 bits (which no field could take).
bool desktopclipboard(std::string* text);
