// Build files on Windows: the wide file functions, so any name the system takes works,
// and MoveFileExW with replace and write-through once the new file is on the disk.
#include "shell/filestore.h"

#include <windows.h>

namespace {

fileoutcome faultof(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_NAME:
      return {filefault::notfound, 0};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return {filefault::denied, 0};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return {filefault::full, 0};
    case ERROR_WRITE_PROTECT:
      return {filefault::readonly, 0};
    case ERROR_FILENAME_EXCED_RANGE:
      return {filefault::toolong, 0};
  }
  return {filefault::other, error};
}

fileoutcome lastfault() {
  return faultof(GetLastError());
}

bool hasattribute(LPCWSTR path, DWORD attribute) {
  DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute) != 0;
}
bool isfolder(LPCWSTR path) {
  return hasattribute(path, FILE_ATTRIBUTE_DIRECTORY);
}

// Reads at most limit + 1 bytes: one more than a build may hold tells it is too large.
fileoutcome readopened(HANDLE file, std::size_t limit, std::string* contents) {
  if (GetFileType(file) != FILE_TYPE_DISK) return {filefault::notafile, 0};
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) return lastfault();
  if (static_cast<unsigned long long>(size.QuadPart) > limit) return {filefault::toolarge, 0};
  std::string read;
  char block[8192];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(file, block, sizeof block, &count, nullptr)) return lastfault();
    if (count == 0) break;
    read.append(block, count);
    if (read.size() > limit) return {filefault::toolarge, 0};
  }
  *contents = read;
  return {};
}

bool writeall(HANDLE file, const std::string& contents) {
  std::size_t written = 0;
  while (written < contents.size()) {
    DWORD count = 0;
    if (!WriteFile(file, contents.data() + written, static_cast<DWORD>(contents.size() - written),
                   &count, nullptr))
      return false;
    if (count == 0) {
      SetLastError(ERROR_DISK_FULL);
      return false;
    }
    written += count;
  }
  return true;
}

// Where the name starts: after the last backslash, slash or drive colon.
std::size_t namestart(const std::wstring& path) {
  std::size_t separator = path.find_last_of(L"\\/:");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

// A new file of our own in the file's folder, made only if it is not there yet.
HANDLE createtemporary(const std::wstring& path, std::wstring* name) {
  static unsigned serial = 0;
  std::wstring folder = path.substr(0, namestart(path));
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = folder + L"~compcalc-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++serial) + L".tmp";
    HANDLE file = CreateFileW(name->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

fileoutcome readwholefile(LPCWSTR path, std::size_t limit, std::string* contents) {
  if (isfolder(path)) return {filefault::folder, 0};
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastfault();
  fileoutcome outcome = readopened(file, limit, contents);
  CloseHandle(file);
  return outcome;
}

fileoutcome replacewholefile(LPCWSTR path, const std::string& contents) {
  // Windows would refuse to move a file over a folder as access denied: say what it is.
  if (isfolder(path)) return {filefault::folder, 0};
  // A read-only build is kept as it is: Windows refuses to move a file over it, and so do
  // we wherever the file system would not.
  if (hasattribute(path, FILE_ATTRIBUTE_READONLY)) return {filefault::denied, 0};
  std::wstring temporary;
  HANDLE file = createtemporary(path, &temporary);
  if (file == INVALID_HANDLE_VALUE) return lastfault();
  bool good = writeall(file, contents) && FlushFileBuffers(file);
  DWORD error = GetLastError();
  CloseHandle(file);
  if (good &&
      !MoveFileExW(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    good = false;
    error = GetLastError();
  }
  if (!good) {
    DeleteFileW(temporary.c_str());
    return faultof(error);
  }
  return {};
}

std::string filedisplayname(LPCWSTR path) {
  std::wstring wide = path != nullptr ? path : L"";
  wide.erase(0, namestart(wide));
  // The window's 8-bit text is the system's code page; what it lacks shows as '?'.
  int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, "?", nullptr);
  if (size <= 1) return "";
  std::string shown(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &shown[0], size, "?", nullptr);
  shown.resize(static_cast<std::size_t>(size - 1));
  return shown;
}
