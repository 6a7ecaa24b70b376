// Build files on the platform's file system: reading one whole, replacing one without
// ever leaving it half written, and its name as the window shows it. Each platform has
// its own (shell/seam/*/filestore.cpp); the faults they report are the same.
#pragma once
#include <cstddef>

#include "platform.h"

enum class filefault {
  none,
  notfound,      // no such file, or a folder on the way is missing
  denied,        // the system refuses access
  folder,        // a folder where the file is, or should be
  notafile,      // a device or another thing that is no plain file
  full,          // no room left on the disk
  readonly,      // the disk itself takes no writing
  toolarge,      // larger than a build may be
  toolong,       // the name is longer than the system takes
  noname,        // the name is empty
  foldername,    // the name ends in a folder separator: it can name no file
  linkloop,      // symbolic links that lead round in a circle, or too many of them
  readonlyfile,  // the file itself is marked read-only
  owner,         // a save would take the file from its owner or group, not allowed to keep them
  other,         // anything else; the system's own number comes with it
};

struct fileoutcome {
  filefault fault = filefault::none;
  unsigned long code = 0;  // the system's error number, for filefault::other
};

// Reads the whole file into buffer; one larger than capacity bytes is not read at all.
// *size is how many bytes it holds.
fileoutcome readwholefile(LPCWSTR path, char* buffer, std::size_t capacity, std::size_t* size);

// Writes the bytes to a new file in the file's folder, flushes it to the disk and renames
// it over the file, so that at any failure, or if the program is killed, the old file is
// left as it was (and no new file beside it). Only a plain file that is not read-only and
// that the user may write, or a new name, is replaced; through a symbolic link, the file
// it points to, whether it is there yet or not. A replaced file keeps its rights, owner
// and group (on Windows its security and attributes); a save that could not keep them
// does not replace it.
fileoutcome replacewholefile(LPCWSTR path, const char* data, std::size_t size);

// The file's name without its folder, in the window's 8-bit text, cut to fit out at a
// character's end: UTF-8, where bytes of a Linux name that are no UTF-8 become '?' (on a
// Windows too old for the manifest's code page, the system's, where a character it lacks
// becomes '?'). A name ending in a folder separator shows its last part with it.
void filedisplayname(LPCWSTR path, char* out, std::size_t capacity);
