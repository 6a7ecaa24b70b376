// formsession-qt: the scripts played on the Qt window, offscreen.
#pragma once
#include "formsession/sessionscript.h"

// Prints and answers each message box and file dialog the program opens, and prints the
// Tools dialogs opening and closing (qtsessionwindows.cpp).
void watchsessionwindows();
