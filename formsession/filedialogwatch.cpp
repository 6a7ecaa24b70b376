// Watching the program's file dialogs: formsession.exe links the program itself, so the
// program's GetProcAddress goes through formsession.exe's import address table. That slot
// is pointed at a function of ours, which hands the program, for the two file dialogs,
// functions that note which dialog is asked for and call the system's.
#include "formsession/filedialogwatch.h"

#include <windows.h>

#include <cstring>

namespace {

typedef BOOL(WINAPI* filedialogcall)(OPENFILENAMEW*);
typedef FARPROC(WINAPI* procedurelookup)(HMODULE, LPCSTR);

procedurelookup systemlookup;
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

FARPROC asprocedure(filedialogcall function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

filedialogcall asfiledialog(FARPROC procedure) {
  return reinterpret_cast<filedialogcall>(reinterpret_cast<void*>(procedure));
}

FARPROC WINAPI watchedlookup(HMODULE module, LPCSTR name) {
  FARPROC found = systemlookup(module, name);
  // A name below 64 K is an ordinal, not a pointer to text.
  const bool byname = (reinterpret_cast<ULONG_PTR>(name) >> 16) != 0;
  if (found == nullptr || !byname || module != GetModuleHandleA("comdlg32.dll")) return found;
  if (std::strcmp(name, "GetOpenFileNameW") == 0) {
    systemopen = asfiledialog(found);
    return asprocedure(watchedopen);
  }
  if (std::strcmp(name, "GetSaveFileNameW") == 0) {
    systemsave = asfiledialog(found);
    return asprocedure(watchedsave);
  }
  return found;
}

// A function's address as an import slot holds it.
ULONG_PTR addressof(void* function) {
  return reinterpret_cast<ULONG_PTR>(function);
}

bool replaceslot(ULONG_PTR* slot, void* replacement) {
  DWORD previous;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous)) return false;
  *slot = addressof(replacement);
  VirtualProtect(slot, sizeof *slot, previous, &previous);
  return true;
}

}  // namespace

bool watchfiledialogs() {
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (kernel == nullptr) return false;
  systemlookup = reinterpret_cast<procedurelookup>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "GetProcAddress")));
  if (systemlookup == nullptr) return false;

  auto* image = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(image);
  auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return false;
  int replaced = 0;
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
       dll->Name != 0; ++dll) {
    if (lstrcmpiA(reinterpret_cast<const char*>(image + dll->Name), "kernel32.dll") != 0) continue;
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(image + dll->FirstThunk);
         slot->u1.Function != 0; ++slot) {
      auto* function = reinterpret_cast<ULONG_PTR*>(&slot->u1.Function);
      if (*function == addressof(reinterpret_cast<void*>(systemlookup))) {
        replaced += replaceslot(function, reinterpret_cast<void*>(watchedlookup));
      }
    }
  }
  return replaced > 0;
}

filedialogkind pendingfiledialog() {
  return pending;
}
