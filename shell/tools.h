// The Tools menu: modal dialogs over the main form, each with its own procedure.
// Each is handed the main form's handle as its creation parameter.
#pragma once
#include "platform.h"

INT_PTR CALLBACK intakeclosingproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK targetcompressionproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK crankingaltitudeproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK intakechartproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Before the chart opens: its window class, and its figures from the form; false, with the
// form's message shown over it, when there is nothing to chart.
bool openintakechart(HWND mainform);

INT_PTR CALLBACK comparebuildsproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Before Compare Builds opens: its table's window class.
bool opencomparebuilds(HWND mainform);
INT_PTR CALLBACK metricentryproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK buildsheetproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Before the sheet opens: its figures from the form; false, with the form's message shown
// over it, when a field fails its check.
bool openbuildsheet(HWND mainform);

// Opens the dialog of a Tools menu command over the main form and returns once it has
// closed; false for a command that is no tool.
bool opentool(HWND mainform, int command);
