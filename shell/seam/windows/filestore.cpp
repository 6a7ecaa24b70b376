// Build files on Windows: the wide file functions, so any name the system takes works,
// and once the new file is on the disk ReplaceFileW over a build that is there (which
// keeps its security and attributes), MoveFileExW with write-through for a new one. Fixed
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
    case ERROR_CANT_RESOLVE_FILENAME:
      return {filefault::linkloop, 0};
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

bool isseparator(WCHAR c) {
  return c == L'\\' || c == L'/' || c == L':';
}

// Where the name starts: after the last backslash, slash or drive colon.
std::size_t namestart(LPCWSTR path) {
  std::size_t start = 0;
  for (std::size_t i = 0; path[i] != 0; ++i)
    if (isseparator(path[i])) start = i + 1;
  return start;
}

// A name that can be no file's: empty, or ending in a folder separator.
bool namesnofile(LPCWSTR path, fileoutcome* fault) {
  if (path == nullptr || path[0] == 0) return *fault = {filefault::noname, 0}, true;
  if (path[namestart(path)] == 0) return *fault = {filefault::foldername, 0}, true;
  return false;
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
  fileoutcome fault;
  if (namesnofile(path, &fault)) return fault;
  if (isfolder(path)) return {filefault::folder, 0};
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastfault();
  fileoutcome outcome = readopened(file, buffer, capacity, size);
  CloseHandle(file);
  return outcome;
}

fileoutcome replacewholefile(LPCWSTR path, const char* data, std::size_t size) {
  fileoutcome fault;
  if (namesnofile(path, &fault)) return fault;
  // Windows would refuse to move a file over a folder as access denied: say what it is.
  if (isfolder(path)) return {filefault::folder, 0};
  // A read-only build is kept as it is: Windows refuses to replace it, and so do we
  // wherever the file system would not.
  if (hasattribute(path, FILE_ATTRIBUTE_READONLY)) return {filefault::readonlyfile, 0};
  const DWORD attributes = GetFileAttributesW(path);
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  HANDLE file = createtemporary(path);
  if (file == INVALID_HANDLE_VALUE) return lastfault();
  bool good = writeall(file, data, size) && FlushFileBuffers(file);
  DWORD error = GetLastError();
  CloseHandle(file);
  // ReplaceFileW gives the new file the old one's security, attributes and creation time;
  // on any failure without a backup the old file is left where it was. The attributes go
  // on the new file first as well, for a system whose ReplaceFileW only renames (Wine's).
  constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (good && exists && (attributes & kept) != 0) SetFileAttributesW(temporary, attributes & kept);
  if (good && exists && !ReplaceFileW(path, temporary, nullptr, 0, nullptr, nullptr)) {
    good = false;
    error = GetLastError();
  } else if (good && !exists &&
             !MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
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
  // The last part of the path; one that ends in a separator keeps it.
  int end = lstrlenW(path);
  while (end > 1 && isseparator(path[end - 1]) && isseparator(path[end - 2])) --end;
  int start = end > 0 && isseparator(path[end - 1]) ? end - 1 : end;
  while (start > 0 && !isseparator(path[start - 1])) --start;
  // The window's 8-bit text is the process's code page: UTF-8 where Windows gives it the
  // manifest's, which holds every character; on an older one the system's, where what it
  // lacks shows as '?', not as a look-alike (an omega is no O). A name too long for out
  // loses whole characters at its end until it fits.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* missing = utf8 ? nullptr : "?";
  for (int count = end - start; count > 0; --count) {
    if (IS_HIGH_SURROGATE(path[start + count - 1])) continue;
    int written = WideCharToMultiByte(CP_ACP, flags, path + start, count, out,
                                      static_cast<int>(capacity - 1), missing, nullptr);
    if (written > 0) {
      out[written] = '\0';
      return;
    }
  }
}
