// The file dialogs on Linux: our layer's own, part of the program.
#include "shell/filedialogs.h"

BOOL askopenfilename(OPENFILENAMEW* request) {
  return GetOpenFileNameW(request);
}

BOOL asksavefilename(OPENFILENAMEW* request) {
  return GetSaveFileNameW(request);
}
