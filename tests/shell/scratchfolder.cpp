// Scratch folders and file helpers for the file store's tests.
#include "tests/shell/scratchfolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

std::ostream& operator<<(std::ostream& out, filefault fault) {
  // The fault's number is the index here, so the names must keep the order of filefault's
  // enumerators, 0 for "none" to 14 for "other".
  const char* const names[] = {"none",       "notfound", "denied",       "folder",  "notafile",
                               "full",       "readonly", "toolarge",     "toolong", "noname",
                               "foldername", "linkloop", "readonlyfile", "owner",   "other"};
  return out << names[static_cast<int>(fault)];
}

fileoutcome savebytes(const std::wstring& path, const std::string& bytes) {
  return replacewholefile(path.c_str(), bytes.data(), bytes.size());
}

fileoutcome readbytes(const std::wstring& path, std::size_t limit, std::string* bytes) {
  // The extra byte keeps the buffer from being empty when the limit is 0.
  std::vector<char> buffer(limit + 1);
  std::size_t size = 0;
  fileoutcome outcome = readwholefile(path.c_str(), buffer.data(), limit, &size);
  if (outcome.fault == filefault::none) bytes->assign(buffer.data(), size);
  return outcome;
}

std::string shownname(const std::wstring& path) {
  char name[1024];
  filedisplayname(path.c_str(), name, sizeof name);
  return name;
}

scratchfolder::scratchfolder() {
  std::random_device random;
  // Two random numbers in the name keep test runs apart; create_directories accepts a folder that
  // already exists, so a clash would go unnoticed.
  folder = std::filesystem::temp_directory_path() /
           ("compcalc-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(folder);
}

scratchfolder::~scratchfolder() {
  // Passing an error code picks the overloads that report a failure instead of throwing; an
  // exception leaving a destructor would end the program.
  std::error_code ignored;
  // A test may have taken the rights away; give them back so everything can go.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  // The walk above yields only what lies inside, so the folder itself needs its own call before
  // its entries can be removed.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(folder, ignored);
}

std::string filecontents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that exists but can't be opened also gives "(missing)"; an empty one gives "".
  if (!in) return "(missing)";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writefile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string foldernames(const std::filesystem::path& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path))
    names.push_back(entry.path().filename().u8string());
  // A directory iterator promises no order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  std::string joined;
  // No space goes before the first name: "b" and "a" give "a b", an empty folder "".
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}
