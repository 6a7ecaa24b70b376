// The form's font on the Linux desktop. A template names a Windows face ("MS Sans Serif")
// that a Linux system seldom has; there the form takes the desktop's own general font,
// family and size, and the dialog units follow its metrics, so the whole form grows with
// the desktop's font size. A face the system has is kept, at the template's size.
#pragma once
#include <QFont>

// The font for a template's FONT statement: the face at its size when installed, else
// the desktop's general font.
QFont formfont(const char* face, int points);
