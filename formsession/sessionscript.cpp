// Reads formsession's commands and carries each out as the operator would: the runner's
// operator (sessionoperator.h) does the clicking, typing and pressing, and what the
// operator sees is read back through USER32 calls, the same on every platform. Commands
// address the innermost dialog open (sessiondialogs.cpp).
#include "formsession/sessionscript.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "form/ids.h"
#include "formsession/escape.h"
#include "formsession/keys.h"
#include "formsession/sessioncommands.h"
#include "formsession/sessionoperator.h"

namespace {

// The longest line formsession takes: a longer one is refused without being kept, so no
// input can make it hold more than this.
constexpr std::size_t longestline = 65536;

enum class lineread { line, toolong, end };

// Reads on through the line that c (the last byte read) is part of, in a fixed buffer.
void skipline(std::FILE* in, int c) {
  char rest[4096];
  while (c != '\n' && c != EOF) {
    // fgets writes its terminator in the last byte only when it filled the buffer; a
    // read that stopped earlier met the line's end or the input's (bytes may be NUL, so
    // the length of what it read cannot tell).
    rest[sizeof rest - 1] = 1;
    if (std::fgets(rest, sizeof rest, in) == nullptr) return;
    if (rest[sizeof rest - 1] != 0 || rest[sizeof rest - 2] == '\n') return;
  }
}

// Reads one line without its line ending (LF, or CR LF), byte by byte; a line longer than
// longestline is read through to its end and reported as toolong.
lineread readline(std::FILE* in, std::string* line) {
  line->clear();
  int c = 0;
  // One byte more than the limit, which may be the CR of a CR LF.
  while (line->size() <= longestline && (c = std::fgetc(in)) != EOF && c != '\n')
    line->push_back(static_cast<char>(c));
  if (line->size() > longestline) {
    c = std::fgetc(in);
    if ((c != '\n' && c != EOF) || line->back() != '\r') {
      skipline(in, c);
      line->clear();
      return lineread::toolong;
    }
  }
  if (c == EOF && line->empty()) return lineread::end;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return lineread::line;
}

bool isblank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

LONG buttontype(HWND control) {
  return GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
}

bool isclickable(HWND control) {
  if (!isclass(control, "Button")) return false;
  LONG type = buttontype(control);
  return type == BS_AUTORADIOBUTTON || type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool click(std::FILE*, const std::string& idword) {
  HWND control = sessioncontrol(parseid(idword));
  if (control == nullptr || !isclickable(control) || !IsWindowEnabled(control)) return false;
  operatorclick(control);
  return true;
}

// "type ID TEXT" replaces the field's text. The operator can type no more than the edit's
// limit, so a longer text is cut there.
bool type(std::FILE*, const std::string& rest) {
  std::string text;
  HWND edit = editnamed(rest, &text);
  if (edit == nullptr) return false;
  LRESULT limit = SendMessageA(edit, EM_GETLIMITTEXT, 0, 0);
  if (limit > 0 && text.size() > static_cast<std::size_t>(limit))
    text.resize(static_cast<std::size_t>(limit));
  operatortype(edit, text);
  return true;
}

bool key(std::FILE*, const std::string& name) {
  keypress pressed;
  if (!parsekey(name, &pressed)) return false;
  operatorpresskey(pressed);
  return true;
}

struct menuitem {
  const char* name;
  int command;
};
const menuitem menuitems[] = {
    {"new", idnewbuild},       {"open", idopenbuild},    {"save", idsavebuild},
    {"saveas", idsavebuildas}, {"exit", idexit},         {"about", idabout},
    {"intake", idintaketool},  {"target", idtargettool}, {"altitude", idaltitudetool},
    {"chart", idcharttool},    {"sheet", idsheettool},   {"metric", idmetrictool},
    {"compare", idcomparetool},
};

// The menu posts its command, as Win32's menu does: a dialog it opens runs its own loop
// after this line, and the lines that follow run inside it. A disabled dialog (one with a
// modal dialog over it) takes no menu choice.
bool menu(std::FILE*, const std::string& item) {
  HWND dialog = sessiondialog();
  for (const menuitem& m : menuitems) {
    if (item != m.name) continue;
    if (!IsWindowEnabled(dialog)) return false;
    operatorchoosemenu(dialog, m.command);
    return true;
  }
  return false;
}

bool close(std::FILE*, const std::string&) {
  operatorclosebox(addresseddialog());
  return true;
}

bool paste(std::FILE*, const std::string& rest) {
  return pastecommand(rest);
}

bool clipboard(std::FILE* out, const std::string&) {
  return showclipboard(out);
}

bool show(std::FILE* out, const std::string& what) {
  if (what == "focus") return showfocus(out);
  int id = parseid(what);
  HWND control = sessioncontrol(id);
  if (control == nullptr) return false;
  static char text[65536];
  HWND dialog = addresseddialog();
  GetDlgItemTextA(dialog, id, text, sizeof text);
  int checked = isclass(control, "Button") && IsDlgButtonChecked(dialog, id) == BST_CHECKED;
  // Escaped as the clipboard's text is, so a line break or a quote stays inside the line.
  std::fprintf(out, "%d text=\"%s\" enabled=%d checked=%d\n", id, escapedtext(text).c_str(),
               IsWindowEnabled(control) ? 1 : 0, checked);
  return true;
}

// What follows the verb: nothing, one word, or the rest of the line (an id and a text).
enum class arguments { none, word, rest };

struct command {
  const char* verb;
  arguments takes;
  bool inmenu;  // can be done while a menu is active, which takes the keys
  bool (*run)(std::FILE* out, const std::string& argument);
};

const command commands[] = {
    {"click", arguments::word, false, click},  {"type", arguments::rest, false, type},
    {"key", arguments::word, true, key},       {"menu", arguments::word, false, menu},
    {"close", arguments::none, false, close},  {"show", arguments::word, true, show},
    {"paste", arguments::rest, false, paste},  {"clipboard", arguments::none, true, clipboard},
};

// Carries out one command line; false when the operator could not do it.
bool runcommand(std::FILE* out, const std::string& line) {
  HWND mainform = sessiondialog();
  if (mainform == nullptr || !IsWindow(mainform)) return false;
  std::size_t space = line.find(' ');
  std::string verb = line.substr(0, space);
  std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
  for (const command& c : commands) {
    if (verb != c.verb) continue;
    bool fits = c.takes == arguments::none   ? space == std::string::npos
                : c.takes == arguments::word ? space != std::string::npos &&
                                                   rest.find(' ') == std::string::npos
                                             : space != std::string::npos;
    if (!fits || (!c.inmenu && menuactive())) return false;
    return c.run(out, rest);
  }
  return false;
}

}  // namespace

int parseid(const std::string& word) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::atoi(word.c_str());
}

HWND sessioncontrol(int id) {
  if (id < 0 || id == idgroupbox || id == idlabel) return nullptr;
  return GetDlgItem(addresseddialog(), id);
}

bool isclass(HWND control, const char* name) {
  char classname[32];
  return GetClassNameA(control, classname, sizeof classname) > 0 &&
         std::strcmp(classname, name) == 0;
}

bool isenablededit(HWND control) {
  return control != nullptr && isclass(control, "Edit") && IsWindowEnabled(control);
}

HWND editnamed(const std::string& rest, std::string* text) {
  std::size_t space = rest.find(' ');
  *text = space == std::string::npos ? std::string() : rest.substr(space + 1);
  HWND control = sessioncontrol(parseid(rest.substr(0, space)));
  return isenablededit(control) ? control : nullptr;
}

bool readsessioncommand(std::FILE* in, std::FILE* out, std::string* line) {
  for (;;) {
    lineread read = readline(in, line);
    if (read == lineread::end) return false;
    if (read == lineread::toolong) {
      std::fprintf(out, "refused: a line longer than %d bytes\n",
                   static_cast<int>(longestline));
      std::fflush(out);
      continue;
    }
    if (isblank(*line) || (*line)[0] == '#') continue;
    // A NUL would end the text a command passes on, so part of the line would be carried
    // out as if it were the whole of it.
    if (line->find('\0') != std::string::npos) {
      refusesessionline(out, *line);
      continue;
    }
    return true;
  }
}

void refusesessionline(std::FILE* out, const std::string& line) {
  std::fprintf(out, "refused: %s\n", escapedtext(line).c_str());
  std::fflush(out);
}

bool runsessionline(std::FILE* in, std::FILE* out) {
  // The rest of a key press first: the next line waits until the program has read it all.
  if (operatorcarryon()) return true;
  std::string line;
  if (!readsessioncommand(in, out, &line)) return false;
  if (!runcommand(out, line)) refusesessionline(out, line);
  std::fflush(out);
  return true;
}

void printmessagebox(std::FILE* out, const char* caption, const char* text) {
  std::fprintf(out, "[%s]\n%s\n", caption, text);
  std::fflush(out);
}

void printsessionend(std::FILE* out, int exitcode) {
  HWND mainform = sessiondialog();
  if (mainform != nullptr && !IsWindow(mainform)) std::fprintf(out, "exit %d\n", exitcode);
  std::fflush(out);
}
