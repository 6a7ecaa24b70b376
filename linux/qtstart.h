// Qt's start on the display, watched. Qt ends a program it cannot start on a display with
// a page about platform plugins and an abort. So while QApplication is made, Qt's messages
// are held back, and should Qt fail, the program ends instead with one line that says why,
// found by the display check only then: before the window is up, nothing but Qt's own
// connection reaches the display server. (A probe of its own before Qt, hanging up at
// once, made a freshly started X server drop the connection Qt was opening.)
#pragma once

// Before QApplication is made.
void watchqtstart();

// Once it is made: the messages held back are handed on, in order, as Qt gave them.
void qtstarted();
