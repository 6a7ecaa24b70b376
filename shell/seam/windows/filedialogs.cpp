// The file dialogs on Windows, from COMDLG32 loaded when the operator first opens one.
// Imported, COMDLG32 and the DLLs it needs (the shell's, the common controls, the print
// spooler's, and theirs) would be loaded by every start, though most starts never open a
// file. It is one of the system's known DLLs, so LoadLibraryW takes the system's own copy
// whatever folder the program runs in.
#include "shell/filedialogs.h"

#include <windows.h>

namespace {

typedef BOOL(WINAPI* filedialogcall)(OPENFILENAMEW*);

HMODULE comdlg;  // loaded once, kept until the program ends

filedialogcall systemcall(const char* name) {
  if (comdlg == nullptr) comdlg = LoadLibraryW(L"comdlg32.dll");
  if (comdlg == nullptr) return nullptr;
  return reinterpret_cast<filedialogcall>(reinterpret_cast<void*>(GetProcAddress(comdlg, name)));
}

// A system without the dialogs shows none: the request stays as it was, as if cancelled.
BOOL ask(const char* name, OPENFILENAMEW* request) {
  filedialogcall call = systemcall(name);
  return call != nullptr ? call(request) : FALSE;
}

}  // namespace

BOOL askopenfilename(OPENFILENAMEW* request) {
  return ask("GetOpenFileNameW", request);
}

BOOL asksavefilename(OPENFILENAMEW* request) {
  return ask("GetSaveFileNameW", request);
}
