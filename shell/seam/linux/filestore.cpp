// Build files on Linux: the path's bytes as they are (our stand-in carries them in wide
// text, see user32/kernel32/filenames.h), POSIX calls, and a rename over the old file once the new
// one is on the disk.
#include "shell/filestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "user32/kernel32/filenames.h"

namespace {

fileoutcome faultof(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {filefault::notfound, 0};
    case EACCES:
    case EPERM:
      return {filefault::denied, 0};
    case EISDIR:
      return {filefault::folder, 0};
    case ENOSPC:
    case EDQUOT:
      return {filefault::full, 0};
    case EROFS:
      return {filefault::readonly, 0};
    case ENAMETOOLONG:
      return {filefault::toolong, 0};
    case EFBIG:
      return {filefault::toolarge, 0};
  }
  return {filefault::other, static_cast<unsigned long>(error)};
}

fileoutcome lastfault() {
  return faultof(errno);
}

// Reads at most capacity + 1 bytes: one more than fits tells the file is too large, even
// if it grew since it was looked at.
fileoutcome readopened(int file, char* buffer, std::size_t capacity, std::size_t* size) {
  struct stat status;
  if (fstat(file, &status) != 0) return lastfault();
  if (S_ISDIR(status.st_mode)) return {filefault::folder, 0};
  if (!S_ISREG(status.st_mode)) return {filefault::notafile, 0};
  if (static_cast<unsigned long long>(status.st_size) > capacity) return {filefault::toolarge, 0};
  std::size_t read = 0;
  for (;;) {
    char spare;
    bool full = read == capacity;
    ssize_t count = ::read(file, full ? &spare : buffer + read, full ? 1 : capacity - read);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return lastfault();
    if (count == 0) break;
    if (full) return {filefault::toolarge, 0};
    read += static_cast<std::size_t>(count);
  }
  *size = read;
  return {};
}

bool writeall(int file, const char* data, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    ssize_t count = ::write(file, data + written, size - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = ENOSPC;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// The file a save replaces: a symbolic link's target, so the link stays a link.
bool resolvetarget(const std::string& path, std::string* target, fileoutcome* fault) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) return *fault = lastfault(), false;
    *target = path;  // a new file
    return true;
  }
  if (S_ISLNK(status.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      if (errno != ENOENT) return *fault = lastfault(), false;
      *target = path;  // a link to nothing yet: it becomes a file of its own
      return true;
    }
    *target = resolved;
    std::free(resolved);
    return resolvetarget(*target, target, fault);
  }
  if (S_ISDIR(status.st_mode)) return *fault = {filefault::folder, 0}, false;
  if (!S_ISREG(status.st_mode)) return *fault = {filefault::notafile, 0}, false;
  // A build the user may not write is kept as it is, though the folder would let a new
  // file take its name.
  if (access(path.c_str(), W_OK) != 0) return *fault = lastfault(), false;
  *target = path;
  return true;
}

std::string folderof(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file of our own in the folder: a name no one else uses, made only if it is not
// there yet.
int createtemporary(const std::string& folder, std::string* name) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name =
        folder + "/.compcalc-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".tmp";
    int file = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return -1;
}

// The rename is in the folder's own record: flush that too, or a crash could lose it.
void flushfolder(const std::string& folder) {
  int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  fsync(directory);
  close(directory);
}

}  // namespace

fileoutcome readwholefile(LPCWSTR path, char* buffer, std::size_t capacity, std::size_t* size) {
  // Not blocking: a named pipe opens at once, and is then refused as no plain file.
  int file = open(filenamebytes(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) return lastfault();
  fileoutcome outcome = readopened(file, buffer, capacity, size);
  close(file);
  return outcome;
}

fileoutcome replacewholefile(LPCWSTR path, const char* data, std::size_t size) {
  std::string target;
  fileoutcome fault;
  if (!resolvetarget(filenamebytes(path), &target, &fault)) return fault;
  std::string folder = folderof(target), temporary;
  int file = createtemporary(folder, &temporary);
  if (file < 0) return lastfault();
  // A build replaced keeps who may read it; a new one gets the usual rights.
  struct stat old;
  bool good = (stat(target.c_str(), &old) != 0 || fchmod(file, old.st_mode & 07777) == 0) &&
              writeall(file, data, size) && fsync(file) == 0;
  int error = errno;
  if (close(file) != 0 && good) {
    good = false;
    error = errno;
  }
  if (good && rename(temporary.c_str(), target.c_str()) != 0) {
    good = false;
    error = errno;
  }
  if (!good) {
    unlink(temporary.c_str());
    return faultof(error);
  }
  flushfolder(folder);
  return {};
}

void filedisplayname(LPCWSTR path, char* out, std::size_t capacity) {
  if (capacity == 0) return;
  std::size_t start = 0;
  for (std::size_t i = 0; path != nullptr && path[i] != 0; ++i)
    if (path[i] == L'/') start = i + 1;
  // The window shows 8-bit text as Latin-1; a byte that was no UTF-8 is no character.
  std::size_t length = 0;
  for (std::size_t i = start; path != nullptr && path[i] != 0 && length + 1 < capacity; ++i)
    out[length++] = path[i] > 0 && path[i] <= 0xFF ? static_cast<char>(path[i]) : '?';
  out[length] = '\0';
}
