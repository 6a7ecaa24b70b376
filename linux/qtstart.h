// Qt's start on the display, watched. Qt ends a program it cannot start on a display with
// a page about platform plugins and an abort. So while QApplication is made, Qt's messages
// are held back, and should Qt fail, the program ends instead with one line that says why,
// found by the display check only then, once Qt's own connection has failed: while Qt
// starts, no other connection of the program reaches the display server. (A probe of the
// program's own before Qt, hanging up at once, was seen to make the X server drop the
// connection Qt opened next, on a start from a cold page cache.)
#pragma once

// Before QApplication is made.
void watchqtstart();

// Once it is made: the messages held back are handed on, in order, as Qt gave them.
void qtstarted();
