// Build files on Linux: the path's bytes as they are (our stand-in carries them in wide
// text, see user32/kernel32/filenames.h), POSIX calls, and a rename over the old file once
// the new one, made without a name, is on the disk.
#include "shell/filestore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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
    case ELOOP:
      return {filefault::linkloop, 0};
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

// A name that can be no file's: empty, or ending in a folder separator.
bool namesnofile(const std::string& path, fileoutcome* fault) {
  if (path.empty()) return *fault = {filefault::noname, 0}, true;
  if (path.back() == '/') return *fault = {filefault::foldername, 0}, true;
  return false;
}

std::string folderof(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces: through symbolic links, the file they lead to, whether it is
// there yet or not, so a link stays a link. *old is its status where it is there. As
// many links as the system itself follows.
bool resolvetarget(std::string path, std::string* target, struct stat* old, bool* exists,
                   fileoutcome* fault) {
  constexpr int mostlinks = 40;
  for (int links = 0; links <= mostlinks; ++links) {
    if (lstat(path.c_str(), old) != 0) {
      if (errno != ENOENT) return *fault = lastfault(), false;
      *target = path;  // a new file
      *exists = false;
      return true;
    }
    if (!S_ISLNK(old->st_mode)) break;
    char named[PATH_MAX];
    ssize_t length = readlink(path.c_str(), named, sizeof named);
    if (length < 0) return *fault = lastfault(), false;
    if (static_cast<std::size_t>(length) == sizeof named)
      return *fault = {filefault::toolong, 0}, false;
    std::string next(named, static_cast<std::size_t>(length));
    path = next[0] == '/' ? next : folderof(path) + "/" + next;
    if (links == mostlinks) return *fault = {filefault::linkloop, 0}, false;
  }
  if (S_ISDIR(old->st_mode)) return *fault = {filefault::folder, 0}, false;
  if (!S_ISREG(old->st_mode)) return *fault = {filefault::notafile, 0}, false;
  // A build marked read-only is kept as it is, whoever saves (root may write any file);
  // one the user may not write too, though the folder would let a new file take its name.
  if ((old->st_mode & 0222) == 0) return *fault = {filefault::readonlyfile, 0}, false;
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return *fault = lastfault(), false;
  *target = path;
  *exists = true;
  return true;
}

// A name of our own in the folder that no one else uses.
std::string temporaryname(const std::string& folder) {
  static unsigned serial = 0;
  return folder + "/.compcalc-" + std::to_string(getpid()) + "-" + std::to_string(++serial) +
         ".tmp";
}

// The new file: one without a name, so that however the save ends, even killed, nothing
// is left of it; where the file system makes none, one of our own name, made only if it
// is not there yet. *name is that name, or empty for a file without one.
int createnewfile(const std::string& folder, std::string* name) {
  name->clear();
  int file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (file >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return file;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = temporaryname(folder);
    file = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return -1;
}

// Gives the file without a name a name of our own in the folder, to rename over the
// build: a link cannot replace a file. Through /proc, as any user may; else by the file
// itself, which needs more rights.
bool namenewfile(int file, const std::string& folder, std::string* name) {
  const std::string opened = "/proc/self/fd/" + std::to_string(file);
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = temporaryname(folder);
    if (linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, name->c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno == ENOENT && linkat(file, "", AT_FDCWD, name->c_str(), AT_EMPTY_PATH) == 0))
      return true;
    if (errno != EEXIST) break;
  }
  name->clear();
  return false;
}

// The new file as the old one was: its owner and group first (a change of owner clears
// the set-id bits), then its rights. The system lets only root give a file to another
// user, and others only a group of their own: a save that cannot keep them is refused
// rather than take the build from its owner or group.
bool takeoldfile(int file, const struct stat& old, fileoutcome* fault) {
  struct stat made;
  if (fstat(file, &made) != 0) return *fault = lastfault(), false;
  if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
    uid_t owner = made.st_uid != old.st_uid ? old.st_uid : static_cast<uid_t>(-1);
    gid_t group = made.st_gid != old.st_gid ? old.st_gid : static_cast<gid_t>(-1);
    if (fchown(file, owner, group) != 0)
      return *fault = errno == EPERM ? fileoutcome{filefault::owner, 0} : lastfault(), false;
  }
  if (fchmod(file, old.st_mode & 07777) != 0) return *fault = lastfault(), false;
  return true;
}

// A save killed between naming its new file and the rename leaves that file, as did
// saves of earlier versions of the program: the next save in the folder removes them. Only
// plain files of our own pattern, and only those of a process that is no longer running.
void removeleftovers(const std::string& folder) {
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return;
  const std::string prefix = ".compcalc-";
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const char* at = name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    const long process = std::strtol(at, &end, 10);
    if (errno != 0 || end == at || process <= 0 || *end != '-') continue;
    at = end + 1;
    std::strtoul(at, &end, 10);
    if (end == at || std::strcmp(end, ".tmp") != 0) continue;
    if (process == getpid() || kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH)
      continue;
    struct stat status;
    if (fstatat(dirfd(directory), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode))
      unlinkat(dirfd(directory), name.c_str(), 0);
  }
  closedir(directory);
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
  const std::string name = filenamebytes(path);
  fileoutcome fault;
  if (namesnofile(name, &fault)) return fault;
  // Not blocking: a named pipe opens at once, and is then refused as no plain file.
  int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) return lastfault();
  fileoutcome outcome = readopened(file, buffer, capacity, size);
  close(file);
  return outcome;
}

fileoutcome replacewholefile(LPCWSTR path, const char* data, std::size_t size) {
  const std::string name = filenamebytes(path);
  std::string target;
  struct stat old;
  bool exists = false;
  fileoutcome fault;
  if (namesnofile(name, &fault) || !resolvetarget(name, &target, &old, &exists, &fault))
    return fault;
  std::string folder = folderof(target), temporary;
  int file = createnewfile(folder, &temporary);
  if (file < 0) return lastfault();
  // A build replaced keeps its owner, group and rights; a new one gets the usual ones.
  bool good = (!exists || takeoldfile(file, old, &fault)) && fault.fault == filefault::none;
  if (good) {
    good = writeall(file, data, size) && fsync(file) == 0 &&
           (!temporary.empty() || namenewfile(file, folder, &temporary));
    if (!good) fault = lastfault();
  }
  if (close(file) != 0 && good) {
    good = false;
    fault = lastfault();
  }
  if (good && rename(temporary.c_str(), target.c_str()) != 0) {
    good = false;
    fault = lastfault();
  }
  if (!good) {
    if (!temporary.empty()) unlink(temporary.c_str());
    return fault;
  }
  removeleftovers(folder);
  flushfolder(folder);
  return {};
}

void filedisplayname(LPCWSTR path, char* out, std::size_t capacity) {
  if (capacity == 0) return;
  out[0] = '\0';
  if (path == nullptr) return;
  // The last part of the path; one that ends in a separator keeps it.
  std::wstring wide = path;
  std::size_t end = wide.size();
  while (end > 1 && wide[end - 1] == L'/' && wide[end - 2] == L'/') --end;
  std::size_t last = end > 0 && wide[end - 1] == L'/' ? end - 1 : end;
  std::size_t slash = last > 0 ? wide.rfind(L'/', last - 1) : std::wstring::npos;
  std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
  const std::string shown = filenametext(wide.substr(start, end - start).c_str());
  // Whole characters only: a UTF-8 sequence's continuation bytes are 10xxxxxx.
  std::size_t length = shown.size() < capacity ? shown.size() : capacity - 1;
  if (length < shown.size())
    while (length > 0 && (static_cast<unsigned char>(shown[length]) & 0xC0) == 0x80) --length;
  shown.copy(out, length);
  out[length] = '\0';
}
