// The common file dialogs: the program's request read from its OPENFILENAMEW, the backend
// asked, and the answer written back as COMDLG32 writes it.
#include "user32/filedialog.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "user32/kernel32/filenames.h"
#include "user32/layer.h"

namespace {

DWORD lasterror = 0;

BOOL fail(DWORD error) {
  lasterror = error;
  return FALSE;
}

// "Builds (*.ccbuild)\0*.ccbuild\0\0": description and patterns, pair after pair.
void readfilters(LPCWSTR list, filedialogrequest* request) {
  while (list != nullptr && *list != 0) {
    std::wstring description = list;
    list += description.size() + 1;
    std::wstring patterns = list;
    list += patterns.size() + 1;
    request->filters.emplace_back(description, patterns);
    if (patterns.empty()) break;
  }
}

filedialogrequest readrequest(const OPENFILENAMEW& program, bool save) {
  filedialogrequest request;
  request.save = save;
  if (program.lpstrTitle != nullptr) request.title = program.lpstrTitle;
  readfilters(program.lpstrFilter, &request);
  // The proposed name ends within the buffer, whatever the program left after it.
  std::wstring proposed(program.lpstrFile, program.nMaxFile);
  request.proposed = filenamebytes(proposed.substr(0, proposed.find(L'\0')).c_str());
  if (program.lpstrDefExt != nullptr) request.defaultextension = program.lpstrDefExt;
  request.confirmoverwrite = save && (program.Flags & OFN_OVERWRITEPROMPT) != 0;
  return request;
}

std::size_t namestart(const std::wstring& path) {
  std::size_t slash = path.rfind(L'/');
  return slash == std::wstring::npos ? 0 : slash + 1;
}

// A name typed without an extension gets the program's default one, as COMDLG32 adds it.
void adddefaultextension(std::wstring* path, const std::wstring& extension) {
  if (extension.empty()) return;
  std::wstring name = path->substr(namestart(*path));
  if (name.empty() || name.find(L'.') != std::wstring::npos) return;
  *path += L"." + extension;
}

// The name into the program's buffer with where its name and extension start; a buffer
// too small gets the size it needs in its first two bytes, as COMDLG32 leaves it.
BOOL answer(OPENFILENAMEW* program, const std::wstring& path) {
  if (path.size() + 1 > program->nMaxFile) {
    if (program->nMaxFile >= 1) program->lpstrFile[0] = static_cast<WCHAR>(path.size() + 1);
    return fail(FNERR_BUFFERTOOSMALL);
  }
  std::memcpy(program->lpstrFile, path.c_str(), (path.size() + 1) * sizeof(WCHAR));
  std::size_t name = namestart(path);
  std::size_t dot = path.rfind(L'.');
  program->nFileOffset = static_cast<WORD>(name);
  program->nFileExtension =
      static_cast<WORD>(dot == std::wstring::npos || dot < name ? path.size() : dot + 1);
  if (program->lpstrFileTitle != nullptr && program->nMaxFileTitle > 0) {
    std::wstring title = path.substr(name, program->nMaxFileTitle - 1);
    std::memcpy(program->lpstrFileTitle, title.c_str(), (title.size() + 1) * sizeof(WCHAR));
  }
  return TRUE;
}

BOOL choosefile(OPENFILENAMEW* program, bool save) {
  lasterror = 0;
  if (program == nullptr || program->lStructSize != sizeof(OPENFILENAMEW))
    return fail(CDERR_STRUCTSIZE);
  if (program->lpstrFile == nullptr || program->nMaxFile == 0) return fail(CDERR_INITIALIZATION);
  dialogbackend* backend = currentdialogbackend();
  if (backend == nullptr) return fail(CDERR_INITIALIZATION);
  filedialogrequest request = readrequest(*program, save);
  std::string chosen;
  bool taken = backend->choosefile(livewindow(program->hwndOwner), request, &chosen);
  dialogactive(livewindow(program->hwndOwner));
  if (!taken || chosen.empty()) return FALSE;  // cancelled: no extended error
  std::wstring path = widefilename(chosen);
  adddefaultextension(&path, request.defaultextension);
  return answer(program, path);
}

}  // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* request) {
  return choosefile(request, false);
}
BOOL GetSaveFileNameW(OPENFILENAMEW* request) {
  return choosefile(request, true);
}
DWORD CommDlgExtendedError() {
  return lasterror;
}
