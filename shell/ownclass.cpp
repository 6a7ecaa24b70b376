// Registering one of the program's own control classes (see ownclass.h).
#include "shell/ownclass.h"

bool registerownclass(HINSTANCE instance, const char* name, WNDPROC procedure, bool* registered) {
  if (*registered) return true;
  WNDCLASSA windowclass{};
  windowclass.lpfnWndProc = procedure;
  windowclass.hInstance = instance;
  windowclass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowclass.lpszClassName = name;
  *registered = RegisterClassA(&windowclass) != 0;
  return *registered;
}
