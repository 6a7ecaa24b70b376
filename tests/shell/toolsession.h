// Plays a formsession script through the program's own WinMain on the in-memory dialog, as
// formsession does, for tests of the Tools dialogs; and reads what it printed.
#pragma once
#include <string>

// Everything formsession would print for the script, from a fresh start of the program
// (fresh engine quantities too). The quantities are left as the session left them.
std::string playsession(const std::string& script);

// The text of the last "show ID" line for the id, or "(not shown)".
std::string showntext(const std::string& output, int id);
// Whether the last "show ID" line for the id says enabled=1.
bool shownenabled(const std::string& output, int id);
// Whether the last "show ID" line for the id says checked=1.
bool shownchecked(const std::string& output, int id);
// The text of the first "[Error]" box, or "" when none was shown.
std::string firsterror(const std::string& output);
