// A fresh folder of a test's own under the system's temporary folder, with everything in
// it removed at the end, and the wide paths the program's file calls take.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "shell/filestore.h"

// A fault by its name, in a failed expectation.
std::ostream& operator<<(std::ostream& out, filefault fault);

// The file store's calls with strings: reading leaves *bytes as it was on a failure.
fileoutcome savebytes(const std::wstring& path, const std::string& bytes);
fileoutcome readbytes(const std::wstring& path, std::size_t limit, std::string* bytes);
std::string shownname(const std::wstring& path);

// The path as the program's wide file calls take it on this platform.
std::wstring widepath(const std::filesystem::path& path);

class scratchfolder {
 public:
  scratchfolder();
  ~scratchfolder();
  scratchfolder(const scratchfolder&) = delete;
  scratchfolder& operator=(const scratchfolder&) = delete;

  const std::filesystem::path& path() const { return folder; }
  std::filesystem::path file(const std::string& name) const { return folder / name; }
  std::wstring wide(const std::string& name) const { return widepath(file(name)); }

 private:
  std::filesystem::path folder;
};

// The whole of a file, or "(missing)"; and a file made with the given bytes.
std::string filecontents(const std::filesystem::path& path);
void writefile(const std::filesystem::path& path, const std::string& bytes);
// The names in a folder, sorted, joined by spaces.
std::string foldernames(const std::filesystem::path& path);
