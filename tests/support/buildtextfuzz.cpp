// The build reader on any bytes: it reads a build or refuses the file, all or nothing, with
// a line the file has and a message; what it reads, written again, reads back the same,
// and the text written is plain ASCII.
#include <cstring>
#include <string>

#include "form/buildtext.h"
#include "tests/support/fuzztargets.h"

namespace {

bool samebuild(const build& a, const build& b) { return a == b; }

int linecount(const std::uint8_t* data, std::size_t size) {
  int lines = 1;
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] == '\n') ++lines;
  return lines;
}

std::string checkwritten(const build& read) {
  static char text[buildtextlimit];
  std::size_t length = 0;
  char problem[buildmessagesize];
  if (!writebuildtext(read, text, &length, problem))
    return std::string("a build read could not be written: ") + problem;
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '\n' && (c < 0x20 || c >= 0x7F)) return "the written text holds a byte beyond ASCII";
  }
  build again = startbuild();
  buildtexterror error{};
  if (!readbuildtext(text, length, &again, &error))
    return "the written text is refused at line " + std::to_string(error.line) + ": " + error.what;
  if (!samebuild(again, read)) return "the written text reads back as another build";
  return "";
}

}  // namespace

std::string fuzzbuildtext(const std::uint8_t* data, std::size_t size) {
  const build before = startbuild();
  build read = before;
  read.chosen[0] = -1;  // a mark a successful read must overwrite and a refusal must keep
  const build marked = read;
  buildtexterror error{};
  const char* text = reinterpret_cast<const char*>(data);
  if (!readbuildtext(text, size, &read, &error)) {
    if (!samebuild(read, marked)) return "a refused file changed the build";
    if (error.what[0] == '\0') return "a refusal without a message";
    if (std::strlen(error.what) >= sizeof error.what) return "a message without its end";
    if (error.line < 0 || error.line > linecount(data, size)) return "a refusal on no line of the file";
    if (error.line == 0 && size <= buildfilelimit) return "a whole-file refusal of a file that fits";
    return "";
  }
  if (read.chosen[0] == -1) return "a file read left the build unset";
  return checkwritten(read);
}
