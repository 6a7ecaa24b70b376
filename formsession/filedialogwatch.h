// formsession on Windows: which common file dialog the program has asked for. The real
// dialog is made deep inside COMDLG32; the call that asks for it is the program's, through
// formsession.exe's own import table, so that is where it is watched.
#pragma once

enum class filedialogkind { none, open, save };

// Points formsession.exe's import slots for GetOpenFileNameW and GetSaveFileNameW at
// functions that note the call and hand it on to COMDLG32. False when they are not found.
bool watchfiledialogs();

// The dialog being asked for now, from the call's start to its return.
filedialogkind pendingfiledialog();
