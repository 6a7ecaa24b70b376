// Watching the program's file dialogs: formsession.exe links the program itself, so its
// calls to COMDLG32 go through formsession.exe's import address table. Two slots of it are
// pointed at functions of ours that note which dialog is asked for and call the system's.
#include "formsession/filedialogwatch.h"

#include <windows.h>

namespace {

typedef BOOL(WINAPI* filedialogcall)(OPENFILENAMEW*);

filedialogcall systemopen;
filedialogcall systemsave;
filedialogkind pending = filedialogkind::none;

BOOL WINAPI watchedopen(OPENFILENAMEW* request) {
  pending = filedialogkind::open;
  BOOL chosen = systemopen(request);
  pending = filedialogkind::none;
  return chosen;
}

BOOL WINAPI watchedsave(OPENFILENAMEW* request) {
  pending = filedialogkind::save;
  BOOL chosen = systemsave(request);
  pending = filedialogkind::none;
  return chosen;
}

// A function's address as an import slot holds it.
ULONG_PTR addressof(filedialogcall function) {
  return reinterpret_cast<ULONG_PTR>(reinterpret_cast<void*>(function));
}

bool replaceslot(ULONG_PTR* slot, filedialogcall replacement) {
  DWORD previous;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous)) return false;
  *slot = addressof(replacement);
  VirtualProtect(slot, sizeof *slot, previous, &previous);
  return true;
}

}  // namespace

bool watchfiledialogs() {
  HMODULE comdlg = GetModuleHandleA("comdlg32.dll");
  if (comdlg == nullptr) return false;
  systemopen = reinterpret_cast<filedialogcall>(
      reinterpret_cast<void*>(GetProcAddress(comdlg, "GetOpenFileNameW")));
  systemsave = reinterpret_cast<filedialogcall>(
      reinterpret_cast<void*>(GetProcAddress(comdlg, "GetSaveFileNameW")));
  if (systemopen == nullptr || systemsave == nullptr) return false;

  auto* image = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(image);
  auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return false;
  int replaced = 0;
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
       dll->Name != 0; ++dll) {
    if (lstrcmpiA(reinterpret_cast<const char*>(image + dll->Name), "comdlg32.dll") != 0) continue;
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(image + dll->FirstThunk);
         slot->u1.Function != 0; ++slot) {
      auto* function = reinterpret_cast<ULONG_PTR*>(&slot->u1.Function);
      if (*function == addressof(systemopen))
        replaced += replaceslot(function, watchedopen);
      else if (*function == addressof(systemsave))
        replaced += replaceslot(function, watchedsave);
    }
  }
  return replaced == 2;
}

filedialogkind pendingfiledialog() {
  return pending;
}
