// Build files on Windows: the wide file functions, so any name the system takes works,
// and MoveFileExW with replace and write-through once the new file is on the disk. Fixed
// buffers only, like the rest of the Windows program.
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

// Reads at most capacity + 1 bytes: one more than fits tells the file is too large.
fileoutcome readopened(HANDLE file, char* buffer, std::size_t capacity, std::size_t* size) {
  if (GetFileType(file) != FILE_TYPE_DISK) return {filefault::notafile, 0};
  LARGE_INTEGER length;
  if (!GetFileSizeEx(file, &length)) return lastfault();
  if (static_cast<unsigned long long>(length.QuadPart) > capacity) return {filefault::toolarge, 0};
  std::size_t read = 0;
  for (;;) {
    DWORD count = 0;
    if (read == capacity) {
      char spare;
      if (!ReadFile(file, &spare, 1, &count, nullptr)) return lastfault();
      if (count != 0) return {filefault::toolarge, 0};  // it grew meanwhile
      break;
    }
    if (!ReadFile(file, buffer + read, static_cast<DWORD>(capacity - read), &count, nullptr))
      return lastfault();
    if (count == 0) break;
    read += count;
  }
  *size = read;
  return {};
}

bool writeall(HANDLE file, const char* data, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    DWORD count = 0;
    if (!WriteFile(file, data + written, static_cast<DWORD>(size - written), &count, nullptr))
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
std::size_t namestart(LPCWSTR path) {
  std::size_t start = 0;
  for (std::size_t i = 0; path[i] != 0; ++i)
    if (path[i] == L'\\' || path[i] == L'/' || path[i] == L':') start = i + 1;
  return start;
}

// The longest path the wide functions take, and room for our own name after the folder.
constexpr std::size_t longestpath = 32768;
constexpr std::size_t temporaryroom = 48;
WCHAR temporary[longestpath + temporaryroom];

void appendnumber(WCHAR* out, std::size_t* at, unsigned long number) {
  WCHAR digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<WCHAR>(L'0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (count > 0) out[(*at)++] = digits[--count];
}

void appendtext(WCHAR* out, std::size_t* at, LPCWSTR text) {
  while (*text != 0) out[(*at)++] = *text++;
}

// A new file of our own in the file's folder, made only if it is not there yet.
HANDLE createtemporary(LPCWSTR path) {
  static unsigned long serial = 0;
  std::size_t folder = namestart(path);
  if (folder >= longestpath) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return INVALID_HANDLE_VALUE;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::size_t at = folder;
    for (std::size_t i = 0; i < folder; ++i) temporary[i] = path[i];
    appendtext(temporary, &at, L"~compcalc-");
    appendnumber(temporary, &at, GetCurrentProcessId());
    temporary[at++] = L'-';
    appendnumber(temporary, &at, ++serial);
    appendtext(temporary, &at, L".tmp");
    temporary[at] = 0;
    HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

fileoutcome readwholefile(LPCWSTR path, char* buffer, std::size_t capacity, std::size_t* size) {
  if (isfolder(path)) return {filefault::folder, 0};
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastfault();
  fileoutcome outcome = readopened(file, buffer, capacity, size);
  CloseHandle(file);
  return outcome;
}

fileoutcome replacewholefile(LPCWSTR path, const char* data, std::size_t size) {
  // Windows would refuse to move a file over a folder as access denied: say what it is.
  if (isfolder(path)) return {filefault::folder, 0};
  // A read-only build is kept as it is: Windows refuses to move a file over it, and so do
  // we wherever the file system would not.
  if (hasattribute(path, FILE_ATTRIBUTE_READONLY)) return {filefault::denied, 0};
  HANDLE file = createtemporary(path);
  if (file == INVALID_HANDLE_VALUE) return lastfault();
  bool good = writeall(file, data, size) && FlushFileBuffers(file);
  DWORD error = GetLastError();
  CloseHandle(file);
  if (good && !MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    good = false;
    error = GetLastError();
  }
  if (!good) {
    DeleteFileW(temporary);
    return faultof(error);
  }
  return {};
}

void filedisplayname(LPCWSTR path, char* out, std::size_t capacity) {
  if (capacity == 0) return;
  out[0] = '\0';
  if (path == nullptr || capacity < 2) return;
  // The window's 8-bit text is the system's code page; what it lacks shows as '?', not as
  // a look-alike (an omega is no O). A name too long for out loses characters at its end
  // until it fits.
  LPCWSTR name = path + namestart(path);
  int length = lstrlenW(name);
  for (int count = length; count > 0; --count) {
    int written = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name, count, out,
                                      static_cast<int>(capacity - 1), "?", nullptr);
    if (written > 0) {
      out[written] = '\0';
      return;
    }
  }
}
