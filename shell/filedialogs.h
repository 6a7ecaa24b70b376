// The system's file dialogs, for Open Build and Save Build As. Each platform has its own
// (shell/seam/*/filedialogs.cpp): on Windows they live in COMDLG32, which the program
// loads the first time the operator asks for one, so that a start loads none of it.
#pragma once
#include "platform.h"

// As GetOpenFileNameW and GetSaveFileNameW: TRUE with the name chosen in the request,
// FALSE when the operator cancelled or no dialog could be shown.
BOOL askopenfilename(OPENFILENAMEW* request);
BOOL asksavefilename(OPENFILENAMEW* request);
