// Message box types and their buttons, by their documented values: the types the program
// uses, and OK alone for any other (user32/README.md).
#include "user32/messageboxbuttons.h"

int messageboxbuttons(UINT type, int buttons[3]) {
  switch (type & MB_TYPEMASK) {
    case MB_YESNOCANCEL:
      buttons[0] = IDYES;
      buttons[1] = IDNO;
      buttons[2] = IDCANCEL;
      return 3;
  }
  buttons[0] = IDOK;
  return 1;
}

int messageboxescape(UINT type) {
  int buttons[3];
  int count = messageboxbuttons(type, buttons);
  for (int i = 0; i < count; ++i)
    if (buttons[i] == IDCANCEL) return IDCANCEL;
  return count == 1 ? buttons[0] : 0;
}
