// What a screen reader speaks for each control, derived from the template alone: a field
// is named by the label before it ("Thickness") or, when it belongs to the radio button
// before it, by that button's group and caption ("Bore, other"); a radio button tells its
// group as its description. Nothing is written per control.
#pragma once
#include <string>

#include "user32/resourcescript/dialogtemplate.h"
#include "user32/window.h"

// The caption as spoken: without the & of a mnemonic and without a closing colon.
std::string spokencaption(const std::string& caption);

// The caption of the group box around the control at index of the template's controls,
// or "" when none surrounds it.
std::string groupof(const dialogtemplate& source, std::size_t index);

// The accessible name for the control at index, or "" when its own text serves (a radio
// button, a label, a push button and a group box are spoken by their caption).
std::string accessiblename(const dialogtemplate& source, std::size_t index);

// Gives the dialog's widgets their names and their radio buttons their groups.
void nameforscreenreaders(HWND dialog);
