// The operator's answers to a box with a choice and to a file dialog: read from the
// session inside the call that waits for them, so every runner reads them alike.
#include <sys/stat.h>

#include <cstring>

#include "formsession/sessionscript.h"

namespace {

struct buttonname {
  int id;
  const char* shown;   // as the box prints it
  const char* answer;  // as the session answers it
};
const buttonname buttonnames[] = {
    {IDOK, "OK", "ok"},    {IDCANCEL, "Cancel", "cancel"}, {3, "Abort", "abort"},
    {4, "Retry", "retry"}, {5, "Ignore", "ignore"},        {IDYES, "Yes", "yes"},
    {IDNO, "No", "no"},
};

const buttonname* nameof(int id) {
  for (const buttonname& name : buttonnames)
    if (name.id == id) return &name;
  return nullptr;
}

}  // namespace

int answermessagebox(std::FILE* in, std::FILE* out, const int* buttons, int count) {
  std::fputs("buttons:", out);
  for (int i = 0; i < count; ++i) {
    const buttonname* name = nameof(buttons[i]);
    std::fprintf(out, " %s", name ? name->shown : "?");
  }
  std::fputs("\n", out);
  std::fflush(out);
  std::string line;
  while (readsessioncommand(in, out, &line)) {
    for (int i = 0; i < count; ++i) {
      const buttonname* name = nameof(buttons[i]);
      if (name != nullptr && line == std::string("answer ") + name->answer) return buttons[i];
    }
    refusesessionline(out, line);
  }
  return 0;
}

bool answerfiledialog(std::FILE* in, std::FILE* out, bool save, std::string* path) {
  std::fputs(save ? "[save file]\n" : "[open file]\n", out);
  std::fflush(out);
  std::string line;
  while (readsessioncommand(in, out, &line)) {
    if (line == "cancel") return false;
    if (line.size() > 5 && line.compare(0, 5, "file ") == 0) {
      *path = line.substr(5);
      return true;
    }
    refusesessionline(out, line);
  }
  return false;
}

bool answerstandinfiledialog(std::FILE* in, std::FILE* out, bool save, std::string* path) {
  if (!answerfiledialog(in, out, save, path)) return false;
  struct stat status;
  return !(stat(path->c_str(), &status) == 0 && S_ISDIR(status.st_mode));
}
