// Linux: a path's bytes, carried in wide text as our stand-in carries file names.
#include "tests/shell/scratchfolder.h"
#include "user32/kernel32/filenames.h"

std::wstring widepath(const std::filesystem::path& path) {
  return widefilename(path.string());
}
