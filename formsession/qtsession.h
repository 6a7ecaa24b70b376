// formsession-qt: the scripts played on the Qt window, offscreen.
#pragma once
#include "formsession/sessionscript.h"
