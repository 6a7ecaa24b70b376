// Random formsession scripts (tests/formsession/sessiongenerator.h). Each line is one the
// operator could give at some point of a session; most are drawn where they mean something
// (a file dialog's answer after the command that opens it, a dialog's controls while it is
// open), some anywhere, so that the runners' refusals are compared too.
#include "tests/formsession/sessiongenerator.h"

#include <iterator>

#include "form/ids.h"
#include "form/presets.h"
#include "tests/support/scratchfolder.h"
#include "tests/formsession/operatortexts.h"

namespace {

std::vector<int> formfields() {
  std::vector<int> fields;
  for (const ownedfield& owned : ownedfields) fields.push_back(owned.field);
  for (int id : freefields) fields.push_back(id);
  return fields;
}

std::vector<int> formbuttons() {
  radiobuttonlist radios = radiobuttons();
  std::vector<int> buttons(radios.begin(), radios.end());
  buttons.push_back(idcalculate);
  return buttons;
}

// The File menu's items that open a file dialog, by name; New Build is buildcommand()'s
// too, and the Tools dialogs are menudialogs().
const char* const buildmenus[] = {"open", "save", "saveas"};

// Every key a script can name: the dialog manager's, the menu's, the accelerators and the
// edit's own Ctrl keys, and Ctrl with letters that are none of these.
const char* const keynames[] = {
    "tab",    "shift+tab", "up",     "down",   "left",   "right",  "space",  "enter",
    "escape", "f10",       "alt",    "alt+f",  "alt+t",  "alt+h",  "alt+x",  "alt+a",
    "alt+o",  "alt+s",     "ctrl+o", "ctrl+s", "ctrl+v", "ctrl+c", "ctrl+x", "ctrl+a",
    "ctrl+z", "ctrl+h",    "ctrl+e", "ctrl+1",
};

// The keys that walk a menu once it is active.
const char* const menukeys[] = {"up", "down", "left", "right", "enter", "escape", "f10",
                                "alt", "alt+x", "ctrl+x", "ctrl+a", "ctrl+o"};

const char* const answers[] = {"answer yes", "answer no", "answer cancel"};

// Texts for a paste beyond what typing gives: a tab, a line break, more than a field shows
// or holds, quotes and backslashes, characters beyond ASCII (in UTF-8, as the fields hold
// text).
const std::string pastetexts[] = {"a\tb",        "4.1\t2",
                                  "3.9\\n",       "4937.410.5",
                                  "1234567890123", std::string(70, '.'),
                                  "\"4\"",         "\xc2\xb0\xc3\xa9",
                                  "  4.1",         "0.0300000000000000000000"};

struct script {
  std::mt19937& random;
  std::vector<std::string> lines;

  unsigned roll(unsigned count) { return pick(random, count); }
  template <typename T, std::size_t n>
  const T& any(const T (&table)[n]) {
    return table[roll(n)];
  }
  template <typename T>
  const T& any(const std::vector<T>& table) {
    return table[roll(static_cast<unsigned>(table.size()))];
  }
  void add(const std::string& line) { lines.push_back(line); }

  std::string fieldtext(int field) {
    return roll(5) == 0 ? any(pastetexts) : randomfieldtext(random, field);
  }

  void fileanswer() {
    unsigned how = roll(10);
    if (how == 0) return add("cancel");
    if (how == 1) add(any(answers));  // refused there
    add("file " + any(scratchnames()));
  }

  void buildcommand() {
    if (roll(4) == 0) {
      add("menu new");
      if (roll(3) == 0) add(any(answers));  // a question to save changes first
      return;
    }
    add(std::string("menu ") + any(buildmenus));
    if (roll(4) == 0) add(any(answers));  // a question to save changes first
    fileanswer();
    if (roll(3) == 0) add(any(answers));
  }

  // A key that names a dialog's own keys, or one of every kind.
  std::string anykey() { return std::string("key ") + any(keynames); }

  void menubykeyboard() {
    // Now and then a Tools dialog: Alt+T opens the menu at its first item.
    if (roll(3) == 0) {
      const menudialog& chosen = any(menudialogs());
      add("key alt+t");
      for (int down = 0; down < chosen.place; ++down) add("key down");
      return workdialog(chosen, "key enter");
    }
    add(roll(2) ? "key f10" : std::string("key ") + any({"alt", "alt+f", "alt+t", "alt+h"}));
    for (unsigned n = 1 + roll(4); n > 0; --n)
      add(roll(6) == 0 ? std::string("show focus") : std::string("key ") + any(menukeys));
  }

  // A dialog of the menu opened by the line `opening`, worked and left.
  void workdialog(const menudialog& chosen, const std::string& opening) {
    add(opening);
    for (unsigned n = roll(8); n > 0; --n) {
      unsigned kind = roll(12);
      if (kind < 4 && !chosen.fields.empty()) {
        add("type " + std::to_string(any(chosen.fields)) + " " + any(dialogtexts()));
      } else if (kind < 5 && !chosen.fields.empty()) {
        add("paste " + std::to_string(any(chosen.fields)) + " " + any(dialogtexts()));
      } else if (kind < 8) {
        int button = any(chosen.buttons);
        add("click " + std::to_string(button));
        for (int opens : chosen.filebuttons)
          if (button == opens) fileanswer();
      } else if (kind < 10) {
        add(anykey());
      } else if (kind < 11) {
        add("show focus");
      } else {
        add("clipboard");
      }
    }
    unsigned leave = roll(4);
    add(leave == 0 ? "key escape" : leave == 1 ? "close" : leave == 2 ? "click 2" : "key enter");
  }

  void formline() {
    static const std::vector<int> fields = formfields();
    static const std::vector<int> buttons = formbuttons();
    unsigned kind = roll(100);
    if (kind < 26) {
      int field = any(fields);
      add("type " + std::to_string(field) + " " + fieldtext(field));
    } else if (kind < 48) {
      add("click " + std::to_string(any(buttons)));
    } else if (kind < 54) {
      int field = any(fields);
      add("paste " + std::to_string(field) + " " + fieldtext(field));
    } else if (kind < 68) {
      std::string key = anykey();
      // Escape on the form ends the session: now and then.
      if (key != "key escape" || roll(8) == 0) add(key);
    } else if (kind < 74) {
      add(roll(3) ? "key enter" : "click 1");
    } else if (kind < 80) {
      int id = roll(3) == 0 ? any(buttons) : any(fields);
      add(roll(3) == 0 ? std::string("show focus") : "show " + std::to_string(id));
    } else if (kind < 82) {
      add("clipboard");
    } else if (kind < 86) {
      menubykeyboard();
    } else if (kind < 91) {
      const menudialog& chosen = any(menudialogs());
      workdialog(chosen, std::string("menu ") + chosen.menu);
    } else if (kind < 95) {
      buildcommand();
    } else if (kind < 97) {
      add(any(answers));
    } else if (kind < 99) {
      add("menu about");
    } else {
      add(roll(4) == 0 ? "menu exit" : "show 1");
      if (lines.back() == "menu exit") add(any(answers));
    }
  }
};

}  // namespace

const std::vector<menudialog>& menudialogs() {
  static const std::vector<menudialog> dialogs = {
      {"intake",
       0,
       idintaketool,
       {idintakeduration, idintakecenterline},
       {idintakeworkout, idintakeuse, idclose}},
      {"target",
       1,
       idtargettool,
       {idtargetratio},
       {idsolvechamber, idsolvedome, idsolvegasket, idsolveheight, idtargetsolve, idtargetuse,
        idclose}},
      {"altitude", 2, idaltitudetool, {idelevation}, {idaltitudeworkout, idclose}},
      {"metric",
       3,
       idmetrictool,
       {idmetricbore, idmetricstroke, idmetricrod, idmetricheight, idmetricgasketbore,
        idmetricthickness},
       {idmetricuse, idmetricbelow, idmetricabove, idclose}},
      {"sheet", 4, idsheettool, {}, {idsheetcopy, idsheetsavehtml, idclose}, {idsheetsavehtml}},
      {"compare",
       5,
       idcomparetool,
       {},
       {idcompareadd, idcompareremove, idcomparecopy, idcomparechoose1, idcomparechoose2,
        idcomparechoose3, idclose},
       {idcompareadd}},
      {"chart", 6, idcharttool, {}, {idcopytable, idclose}},  // the Tools menu's last item
  };
  return dialogs;
}

const std::vector<std::string>& dialogtexts() {
  static const std::vector<std::string> texts = {"250", "108", "280", "112", "10.5", "9",
                                                 "4600", "0", "-500", "x", "", "1e39",
                                                 "14.5", "1", "99999", ".5",
                                                 "98.425", "101.6", "0.762", "1.016",
                                                 "188.976"};
  return texts;
}

std::string randomscript(std::mt19937& random, int lines) {
  script made{random, {}};
  while (static_cast<int>(made.lines.size()) < lines) made.formline();
  std::string text;
  for (const std::string& line : made.lines) text += line + "\n";
  return text;
}
