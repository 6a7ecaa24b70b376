// The compression calculation: turns the engine quantities into displacement, static and
// corrected ratios and cranking pressure, and writes the results text.
#pragma once

// Reads the inputs and flags of engine/quantities.h, writes the results and answerstring
// (two, three or five lines). Returns 0; returns 1 with the message in errormessagestring
// when the clearance volume is zero or below, since no engine has such a ratio (the
// displacement results are stored by then). The dialog handle is not used; the engine
// calls no user-interface function.
int calculatecompression(const void* dialog);
