// The form's radio buttons as a screen reader should know them. Their exclusivity is the
// layer's, not Qt's (formradiobutton), and Qt's accessibility takes a checkable button
// outside Qt's exclusivity for a check box; here a radio button is one, whatever keeps
// its group.
#pragma once

// Installs the accessibility factory for radio buttons; once is enough, and before the
// first is made: Qt asks for a widget's interface while making it, if a screen reader
// listens, and keeps what it got.
void useaccessibleradiobuttons();
