// Reads formsession's commands and carries each out as the operator would, through the
// same USER32 calls on every platform: clicks as BM_CLICK, typing as WM_SETTEXT, keys as
// key messages for the dialog manager, the close box as SC_CLOSE.
#include "formsession/sessionscript.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "form/ids.h"
#include "formsession/escape.h"

namespace {

bool heldkeys = false;  // a line held Ctrl for its key

void releaseheldkeys() {
  if (!heldkeys) return;
  BYTE state[256] = {};
  SetKeyboardState(state);
  heldkeys = false;
}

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

// A control id written as plain decimal digits; -1 for anything else.
int parseid(const std::string& word) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::atoi(word.c_str());
}

// The one control of this id in the addressed dialog, or nullptr when there is none or
// several share it.
HWND findcontrol(int id) {
  if (id < 0 || id == idgroupbox || id == idlabel) return nullptr;
  return GetDlgItem(addresseddialog(), id);
}

bool isclass(HWND control, const char* name) {
  char classname[32];
  return GetClassNameA(control, classname, sizeof classname) > 0 &&
         std::strcmp(classname, name) == 0;
}

LONG buttontype(HWND control) { return GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK; }

bool isclickable(HWND control) {
  if (!isclass(control, "Button")) return false;
  LONG type = buttontype(control);
  return type == BS_AUTORADIOBUTTON || type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool click(const std::string& idword) {
  HWND control = findcontrol(parseid(idword));
  if (control == nullptr || !isclickable(control) || !IsWindowEnabled(control)) return false;
  SendMessageA(control, BM_CLICK, 0, 0);
  return true;
}

// "type ID TEXT": the text is everything after the space that follows the id, as it is.
bool type(const std::string& rest) {
  std::size_t space = rest.find(' ');
  std::string text = space == std::string::npos ? std::string() : rest.substr(space + 1);
  HWND control = findcontrol(parseid(rest.substr(0, space)));
  if (control == nullptr || !isclass(control, "Edit") || !IsWindowEnabled(control)) return false;
  SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  return true;
}

// A key pressed with Ctrl held: the key state says Ctrl is down, as an operator's Ctrl
// would leave it, until the next line. The program's loop finds the chord among its
// accelerators.
bool controlkey(char letter) {
  bool letterordigit = (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
  if (!letterordigit) return false;
  BYTE state[256] = {};
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  heldkeys = true;
  WPARAM key = static_cast<WPARAM>(letter >= 'a' ? letter - 'a' + 'A' : letter);
  PostMessageA(addresseddialog(), WM_KEYDOWN, key, 1);
  PostMessageA(addresseddialog(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  return true;
}

// The dialog manager turns Enter into the default button's command (or the focused push
// button's), Escape into 2, and Tab into the next tab stop.
bool key(const std::string& name) {
  if (name.size() == 6 && name.compare(0, 5, "ctrl+") == 0) return controlkey(name[5]);
  WPARAM key = name == "enter"    ? VK_RETURN
               : name == "escape" ? VK_ESCAPE
               : name == "tab"    ? VK_TAB
                                  : 0;
  if (key == 0) return false;
  PostMessageA(addresseddialog(), WM_KEYDOWN, key, 1);
  return true;
}

struct menuitem {
  const char* name;
  int command;
};
const menuitem menuitems[] = {
    {"open", idopenbuild},     {"save", idsavebuild},      {"saveas", idsavebuildas},
    {"exit", idexit},          {"about", idabout},         {"intake", idintaketool},
    {"target", idtargettool},  {"altitude", idaltitudetool},
};

// The menu posts its command, as Win32's menu does: a dialog it opens runs its own loop
// after this line, and the lines that follow run inside it. A disabled dialog (one with a
// modal dialog over it) takes no menu choice.
bool menu(const std::string& item) {
  HWND dialog = sessiondialog();
  for (const menuitem& m : menuitems) {
    if (item != m.name) continue;
    if (!IsWindowEnabled(dialog)) return false;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(m.command, 0), 0);
    return true;
  }
  return false;
}

bool show(std::FILE* out, const std::string& idword) {
  int id = parseid(idword);
  HWND control = findcontrol(id);
  if (control == nullptr) return false;
  static char text[65536];
  HWND dialog = addresseddialog();
  GetDlgItemTextA(dialog, id, text, sizeof text);
  int checked = isclass(control, "Button") && IsDlgButtonChecked(dialog, id) == BST_CHECKED;
  std::fprintf(out, "%d text=\"%s\" enabled=%d checked=%d\n", id, text,
               IsWindowEnabled(control) ? 1 : 0, checked);
  return true;
}

// Carries out one command line; false when the operator could not do it.
bool runcommand(std::FILE* out, const std::string& line) {
  HWND mainform = sessiondialog();
  if (mainform == nullptr || !IsWindow(mainform)) return false;
  std::size_t space = line.find(' ');
  std::string verb = line.substr(0, space);
  std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
  bool onearg = space != std::string::npos && rest.find(' ') == std::string::npos;
  if (verb == "type" && space != std::string::npos) return type(rest);
  if (verb == "close" && space == std::string::npos) {
    SendMessageA(addresseddialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }
  if (!onearg) return false;
  if (verb == "click") return click(rest);
  if (verb == "key") return key(rest);
  if (verb == "menu") return menu(rest);
  if (verb == "show") return show(out, rest);
  return false;
}

}  // namespace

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
  std::string line;
  if (!readsessioncommand(in, out, &line)) return false;
  releaseheldkeys();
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
