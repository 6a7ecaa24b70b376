// What WinMain presets once the form is shown, and what a build file's missing settings
// fall back to: the usual head gasket, and the piston flush with the deck.
#pragma once
#include "form/ids.h"

constexpr const char* startgasketthickness = ".030";
constexpr int startpistonheight = idheightzero;
