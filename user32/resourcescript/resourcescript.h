// The resource script of the running program, which the program hands to the layer at
// start-up with the headers it includes (its build links them in as text, see
// resources/CMakeLists.txt).
#pragma once
#include <cstddef>
#include <vector>

#include "user32/resourcescript/acceleratortemplate.h"
#include "user32/resourcescript/resourceinclude.h"

// Keeps the script and its includes, whose texts must outlive every dialog; read once,
// when a dialog or an accelerator table is first asked for. The last script installed is the one read.
void installresourcescript(const char* script, const resourceinclude* includes,
                           std::size_t includecount);
// The installed script's text; "" before one is installed.
const char* installedresourcescript();
// The files the installed script may include.
resourceincludes installedresourceincludes();

// The accelerator tables of the installed script, read with its dialogs.
const std::vector<acceleratortable>& installedacceleratortables();
