// The session fuzzer's own folder of build files (tests/support/scratchfolder.h).
#include "tests/support/scratchfolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

struct startingfile {
  const char* name;
  std::string contents;
};

std::string largebuild() {
  std::string text = "Engine Compression Calculator build, format 1\n";
  while (text.size() <= 64 * 1024) text += "# a build is a page of text, not a book\n";
  return text;
}

// What every input starts with; the other names of scratchnames() are free for saving.
const std::vector<startingfile>& startingfiles() {
  static const std::vector<startingfile> files = {
      {"evo.ccbuild",
       "Engine Compression Calculator build, format 1\nbore = 3.875\nstroke = 4.250\n"
       "dome = volume\ndome.volume = \"4.5\"\nchamber = 85cc\nheight = below\n"
       "height.below = \".010\"\ngasket.bore = \"3.875\"\ngasket.thickness = \".030\"\n"
       "cam.intakeclose = \"30\"\ncam.rodlength = \"7.440\"\n"},
      {"damaged.ccbuild",
       "Engine Compression Calculator build, format 1\nbore = 3.875\nchamber = 85cc\n"
       "chamber = 86cc\n"},
      {"newer.ccbuild", "Engine Compression Calculator build, format 2\nbore = 3.875\n"},
      {"straybyte.ccbuild",
       "Engine Compression Calculator build, format 1\nbore = other\nbore.other = \"3.9\x01\"\n"},
      {"notabuild.txt", "a shopping list\n"},
      {"large.ccbuild", largebuild()},
  };
  return files;
}
const char folderinthewayname[] = "folder.ccbuild";

// Symbolic links within the folder, made afresh for every input: one to a sound build, which
// a save replaces through the link, and one to a name that holds nothing.
struct startinglink {
  const char* name;
  const char* target;
};
const startinglink startinglinks[] = {
    {"link.ccbuild", "evo.ccbuild"},
    {"dangling.ccbuild", "nothere.ccbuild"},
};

// In memory where the system has a memory file system: every save flushes its file to
// the disk, which on a disk costs milliseconds, and the fuzzer saves thousands of times.
std::string makefolder() {
  std::error_code error;
  std::string temporary = std::filesystem::temp_directory_path(error).string();
  if (error) temporary = "/tmp";
  for (const std::string& parent : {std::string("/dev/shm"), temporary}) {
    std::string pattern = parent + "/compcalc-fuzz-XXXXXX";
    if (mkdtemp(&pattern[0]) != nullptr) return pattern;
  }
  std::abort();  // nowhere to play: the fuzzer cannot run
}

void removefolder() {
  std::error_code error;
  std::filesystem::remove_all(scratchfolder(), error);
}

// The inode of each starting file as last written: a save replaces a file by renaming a
// new one over it, so an unchanged inode is an unchanged file.
std::vector<ino_t>& writteninodes() {
  static std::vector<ino_t> inodes(startingfiles().size(), 0);
  return inodes;
}

ino_t inodeof(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

const std::string& scratchfolder() {
  static const std::string folder = makefolder();
  static const bool removedatexit = std::atexit(removefolder) == 0;
  (void)removedatexit;
  return folder;
}

const std::vector<std::string>& scratchnames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const startingfile& file : startingfiles()) all.push_back(file.name);
    for (const startinglink& link : startinglinks) all.push_back(link.name);
    for (const char* name : {folderinthewayname, "evo-new.ccbuild", "nothere.ccbuild", "b.ccbuild"})
      all.push_back(name);
    return all;
  }();
  return names;
}

void resetscratchfolder() {
  const std::filesystem::path folder = scratchfolder();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    bool starting = name == folderinthewayname;
    for (const startinglink& link : startinglinks) starting = starting || name == link.name;
    for (const startingfile& file : startingfiles()) starting = starting || name == file.name;
    if (!starting) std::filesystem::remove_all(entry.path(), error);
  }
  for (const startinglink& link : startinglinks) {
    std::filesystem::remove(folder / link.name, error);
    std::filesystem::create_symlink(link.target, folder / link.name, error);
  }
  std::filesystem::create_directory(folder / folderinthewayname, error);
  for (std::size_t i = 0; i < startingfiles().size(); ++i) {
    const startingfile& file = startingfiles()[i];
    std::string path = (folder / file.name).string();
    if (writteninodes()[i] != 0 && inodeof(path) == writteninodes()[i]) continue;
    std::filesystem::remove_all(path, error);
    std::ofstream(path, std::ios::binary) << file.contents;
    writteninodes()[i] = inodeof(path);
  }
}

bool scratchpath(const std::string& answer, std::string* path) {
  for (const std::string& name : scratchnames()) {
    if (answer != name) continue;
    *path = scratchfolder() + "/" + name;
    return true;
  }
  return false;
}
