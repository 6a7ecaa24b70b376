// Windows: a path is wide text already.
#include "tests/shell/scratchfolder.h"

std::wstring widepath(const std::filesystem::path& path) {
  return path.wstring();
}
