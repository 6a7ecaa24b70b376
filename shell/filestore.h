// Build files on the platform's file system: reading one whole, replacing one without
// ever leaving it half written, and its name as the window shows it. Each platform has
// its own (shell/seam/*/filestore.cpp); the faults they report are the same.
#pragma once
#include <cstddef>

#include "platform.h"

enum class filefault {
  none,
  notfound,  // no such file, or a folder on the way is missing
  denied,    // the system refuses access
  folder,    // a folder where the file is, or should be
  notafile,  // a device or another thing that is no plain file
  full,      // no room left on the disk
  readonly,  // the disk itself takes no writing
  toolarge,  // larger than a build may be
  toolong,   // the name is longer than the system takes
  other,     // anything else; the system's own number comes with it
};

struct fileoutcome {
  filefault fault = filefault::none;
  unsigned long code = 0;  // the system's error number, for filefault::other
};

// Reads the whole file into buffer; one larger than capacity bytes is not read at all.
// *size is how many bytes it holds.
fileoutcome readwholefile(LPCWSTR path, char* buffer, std::size_t capacity, std::size_t* size);

// Writes the bytes to a new file in the file's folder, flushes it to the disk and renames
// it over the file, so that at any failure the old file is left as it was (and no new
// file beside it). Only a plain file the user may write, or a new name, is replaced;
// through a symbolic link, the file it points to.
fileoutcome replacewholefile(LPCWSTR path, const char* data, std::size_t size);

// The file's name without its folder, in the 8-bit text the window shows (a character
// the window cannot show becomes '?'), cut to fit out.
void filedisplayname(LPCWSTR path, char* out, std::size_t capacity);
