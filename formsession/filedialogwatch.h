// formsession on Windows: which common file dialog the program has asked for. The real
// dialog is made deep inside COMDLG32, which the program loads when it first needs a file
// dialog and asks for the dialog's function by name, through formsession.exe's own import
// of GetProcAddress; so that is where it is watched.
#pragma once

enum class filedialogkind { none, open, save };

// Points formsession.exe's import slot for GetProcAddress at a function that hands on every
// request, except that for GetOpenFileNameW or GetSaveFileNameW of COMDLG32 it gives a
// function that notes the call and calls the system's. False when the slot is not found.
bool watchfiledialogs();

// The dialog being asked for now, from the call's start to its return.
filedialogkind pendingfiledialog();
