// Reads the dialogs and menus of a resource script into templates. The script is ours, so
// the reader knows only the statements it uses and refuses the rest, naming the line
// (user32/README.md).
#include "user32/resourcescript/dialogtemplate.h"

#include <map>

#include "user32/resourcescript/resourcetokens.h"

namespace {

// The tokens of one statement, read left to right. The first failure is kept in error.
class statement {
 public:
  // Only a reference to the line is held, so the vector of lines has to outlive the statement. A
  // copy has its own read position but shares the line and the error string, which is what makes
  // reading ahead on a copy possible.
  statement(const resourceline& line, std::string* error) : line_(line), error_(error) {}

  int line() const { return line_.number; }
  bool fail(const std::string& what) {
    *error_ = "line " + std::to_string(line_.number) + ": " + what;
    return false;
  }
  bool atend() const { return at_ == line_.tokens.size(); }
  bool peek(tokenkind kind) const { return !atend() && line_.tokens[at_].kind == kind; }
  bool peekword(const char* word) const {
    return peek(tokenkind::word) && line_.tokens[at_].text == word;
  }

  // The position moves and *out is written only when the token has the wanted kind; after a
  // failure both are as they were.
  bool take(tokenkind kind, const char* what, resourcetoken* out = nullptr) {
    // A name where a value belongs is one the script's defines do not give.
    bool value = kind == tokenkind::number || kind == tokenkind::text;
    if (value && peek(tokenkind::word))
      return fail(std::string("expected ") + what + ", but " + line_.tokens[at_].text +
                  " is not defined");
    if (!peek(kind))
      return fail(std::string("expected ") + what +
                  (atend() ? " at the end" : " before '" + line_.tokens[at_].text + "'"));
    if (out) *out = line_.tokens[at_];
    ++at_;
    return true;
  }
  bool word(const char* what, std::string* out) {
    resourcetoken t;
    // The comma expression runs only after take has succeeded, so *out keeps its old value on
    // failure; text, number and name work the same way.
    return take(tokenkind::word, what, &t) && (*out = t.text, true);
  }
  bool text(const char* what, std::string* out) {
    resourcetoken t;
    return take(tokenkind::text, what, &t) && (*out = t.text, true);
  }
  bool number(const char* what, int* out) {
    resourcetoken t;
    return take(tokenkind::number, what, &t) && (*out = static_cast<int>(t.number), true);
  }
  // A resource's name: a word, or a number (as the id's decimal digits).
  bool name(const char* what, std::string* out) {
    resourcetoken t;
    if (peek(tokenkind::number))
      return take(tokenkind::number, what, &t) && (*out = std::to_string(t.number), true);
    return word(what, out);
  }
  // Steps over a token without looking at its kind, so callers use it where a peek or an earlier
  // read has already settled what stands there.
  void skip() {
    if (!atend()) ++at_;
  }
  bool comma() { return take(tokenkind::comma, "a comma"); }
  bool end() {
    return atend() || fail("unexpected '" + line_.tokens[at_].text + "' after the statement");
  }

  // A list of names joined by bars: "WS_POPUP | WS_CAPTION".
  bool names(std::vector<std::string>* out) {
    std::string name;
    do {
      // A bar is consumed by the loop's condition, so a style name must follow it: a list ending
      // in a bar fails here.
      if (!word("a style name", &name)) return false;
      out->push_back(name);
    } while (peek(tokenkind::bar) && take(tokenkind::bar, "|"));
    return true;
  }

 private:
  const resourceline& line_;
  std::string* error_;
  size_t at_ = 0;
};

// A block of lines between BEGIN and END, each line handed to one reader.
class scriptreader {
 public:
  scriptreader(const std::vector<resourceline>& lines, std::string* error)
      : lines_(lines), error_(error) {}

  bool more() const { return next_ < lines_.size(); }
  // There is no bounds check: callers first make sure that a line is left, through more(),
  // peekword or an atblockend that returned false without an error.
  statement nextstatement() { return statement(lines_[next_++], error_); }
  bool peekword(const char* word) const {
    return more() && statement(lines_[next_], error_).peekword(word);
  }

  // BEGIN must have its line to itself, and a missing one is reported at the owner's line, since
  // the script may have run out.
  bool begin(const statement& owner, const char* what) {
    if (!peekword("BEGIN"))
      return failat(owner.line(), std::string("expected BEGIN after ") + what);
    statement s = nextstatement();
    s.skip();  // BEGIN
    return s.end();
  }
  // True at the block's END (consumed); false with *error set when the script runs out.
  bool atblockend(int startline, const char* what) {
    if (!more())
      return failat(startline, std::string("the ") + what + " that starts here has no END");
    // A false here means only that another statement follows; the two other ways to get false set
    // the error, so the loops test failed() before taking the next line. Without that test a block
    // with no END would be read past the script's last line.
    if (!peekword("END")) return false;
    statement s = nextstatement();
    s.skip();  // END
    return s.end();
  }
  bool failat(int line, const std::string& what) {
    *error_ = "line " + std::to_string(line) + ": " + what;
    return false;
  }
  // Works only if the error string was empty at the start, which readresourcedialogs sees to
  // before it makes the reader.
  bool failed() const { return !error_->empty(); }

 private:
  const std::vector<resourceline>& lines_;
  std::string* error_;
  size_t next_ = 0;
};

// The control statements our script uses, with the styles windres gives each by default.
struct controlstatement {
  const char* word;
  controlkind kind;
  // Whether a quoted caption and a comma stand before the id; EDITTEXT goes straight to its id.
  bool hascaption;
  // Starting values for this flag and the next, which the statement's own style list can still
  // switch on or off.
  bool groupstart;
  bool tabstop;
};
// Each row stands for a statement of one shape: caption if it has one, id, rectangle, optional
// styles. CONTROL has another order and is handled apart.
constexpr controlstatement controlstatements[] = {
    {"GROUPBOX", controlkind::groupbox, true, false, false},
    {"AUTORADIOBUTTON", controlkind::radiobutton, true, false, true},
    {"EDITTEXT", controlkind::edit, false, false, true},
    {"LTEXT", controlkind::label, true, true, false},
    {"PUSHBUTTON", controlkind::pushbutton, true, false, true},
    {"DEFPUSHBUTTON", controlkind::defpushbutton, true, false, true},
};

bool rectangle(statement& s, int* x, int* y, int* width, int* height) {
  if (!(s.number("x", x) && s.comma() && s.number("y", y) && s.comma() &&
        s.number("a width", width) && s.comma() && s.number("a height", height)))
    return false;
  // Zero is allowed for both sizes, and x and y are not limited at all.
  return (*width >= 0 && *height >= 0) || s.fail("a negative width or height");
}

// ", WS_GROUP | NOT WS_TABSTOP | WS_DISABLED": the only control styles the layer models.
bool controlflags(statement& s, controltemplate* c) {
  // For "NOT WS_TABSTOP | WS_DISABLED" the first pass clears tabstop and the second sets disabled;
  // groupstart, not named, keeps the value the caller put in. NOT applies to the one name after
  // it.
  do {
    bool negated = s.peekword("NOT");
    std::string name;
    if (negated) s.skip();
    if (!s.word("a style name", &name)) return false;
    bool* flag = name == "WS_GROUP"      ? &c->groupstart
                 : name == "WS_TABSTOP"  ? &c->tabstop
                 : name == "WS_DISABLED" ? &c->disabled
                                         : nullptr;
    if (!flag) return s.fail(name + " is not a control style our layer models");
    *flag = !negated;
  } while (s.peek(tokenkind::bar) && s.take(tokenkind::bar, "|"));
  return true;
}

// CONTROL "caption", id, "class", styles, x, y, width, height: a control of a window class
// the program registers. windres makes it a visible child with just the styles given.
bool readcustomcontrol(statement& s, dialogtemplate* dialog) {
  controltemplate c{0, controlkind::custom, "", 0, 0, 0, 0, false, false, false};
  // Here the styles are required and come before the rectangle, unlike the other control
  // statements, where they are optional and last.
  if (!(s.text("a caption", &c.caption) && s.comma() && s.number("an id", &c.id) && s.comma() &&
        s.text("a window class", &c.classname) && s.comma() && controlflags(s, &c) &&
        s.comma() && rectangle(s, &c.x, &c.y, &c.width, &c.height)))
    return false;
  if (c.id < 0) return s.fail("a negative control id");
  if (c.classname.empty()) return s.fail("a window class with no name");
  if (!s.end()) return false;
  dialog->controls.push_back(std::move(c));
  return true;
}

bool readcontrol(statement s, dialogtemplate* dialog) {
  std::string word;
  if (!s.word("a control statement", &word)) return false;
  // s stands past the word CONTROL when readcustomcontrol takes over, so that function begins with
  // the caption.
  if (word == "CONTROL") return readcustomcontrol(s, dialog);
  const controlstatement* kind = nullptr;
  for (const controlstatement& c : controlstatements)
    if (word == c.word) kind = &c;
  if (!kind) return s.fail(word + " is not a control statement our layer reads");
  controltemplate c{0, kind->kind, "", 0, 0, 0, 0, kind->groupstart, kind->tabstop, false};
  if (kind->hascaption && !(s.text("a caption", &c.caption) && s.comma())) return false;
  if (!(s.number("an id", &c.id) && s.comma() && rectangle(s, &c.x, &c.y, &c.width, &c.height)))
    return false;
  if (c.id < 0) return s.fail("a negative control id");
  if (s.peek(tokenkind::comma) && !(s.comma() && controlflags(s, &c))) return false;
  if (!s.end()) return false;
  dialog->controls.push_back(std::move(c));
  return true;
}

// STYLE, EXSTYLE, CAPTION, MENU and FONT, between the DIALOGEX line and BEGIN.
bool readdialogheader(statement s, dialogtemplate* d) {
  std::string word, name;
  s.word("a statement", &word);
  if (word == "STYLE" || word == "EXSTYLE") {
    std::vector<std::string>* styles = word == "STYLE" ? &d->styles : &d->exstyles;
    // names adds at least one name when it succeeds, so a list that is not empty means the
    // statement was already read.
    if (!styles->empty()) return s.fail(word + " given twice");
    if (!s.names(styles)) return false;
    const char* prefix = word == "STYLE" ? "WS_ DS_" : "WS_EX_";
    for (const std::string& n : *styles) {
      // rfind with position 0 asks whether the name starts with the prefix. WS_EX_ names also
      // start with WS_, hence the extra test that keeps them out of STYLE. Past the prefix the
      // name is not checked here.
      bool known = word == "STYLE" ? (n.rfind("WS_", 0) == 0 && n.rfind("WS_EX_", 0) != 0) ||
                                         n.rfind("DS_", 0) == 0
                                   : n.rfind("WS_EX_", 0) == 0;
      if (!known) return s.fail(n + " is not a " + word + " name (" + prefix + "...)");
      if (n == "DS_CENTER") d->centred = true;
    }
  } else if (word == "CAPTION") {
    if (!s.text("the caption", &d->caption)) return false;
  } else if (word == "MENU") {
    if (!s.name("the menu's name", &d->menuname)) return false;
  } else if (word == "FONT") {
    int weight, italic;
    if (!(s.number("the font's size in points", &d->fontpoints) && s.comma() &&
          s.text("the font's face", &d->fontface)))
      return false;
    // After the face come all three values or none. The weight and the italic flag are read for
    // their place in the line and dropped; only the character set is kept.
    if (s.peek(tokenkind::comma) && !(s.comma() && s.number("the weight", &weight) && s.comma() &&
                                      s.number("the italic flag", &italic) && s.comma() &&
                                      s.number("the character set", &d->fontcharset)))
      return false;
    if (d->fontpoints <= 0) return s.fail("a font size of no points");
  } else {
    return s.fail(word + " is not a dialog statement our layer reads");
  }
  return s.end();
}

bool readdialog(scriptreader& r, statement head, dialogtemplate* d) {
  std::string word;
  // The head still stands at the id because readtoplevel looked ahead on a copy. No comma
  // separates DIALOGEX from x, while commas are required between the four numbers.
  if (!(head.number("the dialog's id", &d->id) && head.word("DIALOGEX", &word) &&
        rectangle(head, &d->x, &d->y, &d->width, &d->height) && head.end()))
    return false;
  // If the script ends before BEGIN the loop stops too, and begin then reports it at the dialog's
  // first line.
  while (r.more() && !r.peekword("BEGIN"))
    if (!readdialogheader(r.nextstatement(), d)) return false;
  if (!r.begin(head, "the dialog's statements")) return false;
  while (!r.atblockend(head.line(), "dialog")) {
    if (r.failed() || !readcontrol(r.nextstatement(), d)) return false;
  }
  // FONT is required, and an empty face counts as none given.
  if (d->fontface.empty()) return r.failat(head.line(), "the dialog has no FONT");
  return true;
}

// POPUP "&File" BEGIN MENUITEM "E&xit", 2 ... END; popups do not nest in our menus.
bool readpopup(scriptreader& r, statement s, std::vector<menutemplate>* menu) {
  menutemplate popup;
  std::string word;
  s.skip();  // POPUP
  if (!(s.text("the popup's caption", &popup.caption) && s.end())) return false;
  if (!r.begin(s, "POPUP")) return false;
  while (!r.atblockend(s.line(), "popup")) {
    if (r.failed()) return false;
    statement item = r.nextstatement();
    menuitemtemplate m;
    if (!item.word("MENUITEM", &word)) return false;
    if (word != "MENUITEM") return item.fail(word + " is not a menu statement our layer reads");
    if (item.peekword("SEPARATOR")) {
      item.skip();
      // A separator carries neither caption nor command; the item goes into the list like the
      // others to hold its place.
      m.separator = true;
    } else if (!(item.text("the item's caption", &m.caption) && item.comma() &&
                 item.number("a command id", &m.command))) {
      return false;
    }
    if (!item.end()) return false;
    popup.items.push_back(std::move(m));
  }
  menu->push_back(std::move(popup));
  return true;
}

bool readmenu(scriptreader& r, statement head, std::vector<menutemplate>* menu) {
  std::string word;
  head.skip();  // the name, already read
  if (!(head.word("MENU", &word) && head.end())) return false;
  if (!r.begin(head, "MENU")) return false;
  while (!r.atblockend(head.line(), "menu")) {
    if (r.failed()) return false;
    statement s = r.nextstatement();
    if (!s.peekword("POPUP")) return s.fail("expected POPUP in the menu");
    if (!readpopup(r, s, menu)) return false;
  }
  return true;
}

bool readlanguage(statement s) {
  std::string word;
  // The names are checked for form only and then discarded.
  return s.word("LANGUAGE", &word) && s.word("a language", &word) && s.comma() &&
         s.word("a sublanguage", &word) && s.end();
}

// An accelerator table is read on its own (acceleratortemplate.cpp); here its block is
// only passed over.
bool skipaccelerators(scriptreader& r, statement head) {
  if (!r.begin(head, "ACCELERATORS")) return false;
  while (!r.atblockend(head.line(), "accelerator table")) {
    if (r.failed()) return false;
    // The line is stepped over without a look at its tokens, so a bad entry is no error here;
    // readresourceaccelerators reports it.
    r.nextstatement();
  }
  return true;
}

struct scriptcontents {
  std::vector<dialogtemplate> dialogs;
  // Kept by name until the script's end, so a dialog may name a menu that is defined further down.
  std::map<std::string, std::vector<menutemplate>> menus;
};

// A top-level statement: LANGUAGE, or a resource's name followed by MENU or DIALOGEX.
bool readtoplevel(scriptreader& r, scriptcontents* found) {
  statement s = r.nextstatement();
  if (s.peekword("LANGUAGE")) return readlanguage(s);
  statement look = s;  // a copy reads ahead without moving s
  bool numbered = look.peek(tokenkind::number);
  std::string name;
  resourcetoken type;
  if (!(numbered || look.peek(tokenkind::word)) || !look.name("a name", &name) ||
      !look.peek(tokenkind::word))
    return s.fail("not a statement our layer reads (LANGUAGE, MENU, ACCELERATORS or DIALOGEX)");
  look.take(tokenkind::word, "a resource type", &type);
  if (type.text == "MENU") {
    // Asked with count before the next line, because operator[] creates the entry.
    if (found->menus.count(name)) return s.fail("the menu " + name + " is defined twice");
    return readmenu(r, s, &found->menus[name]);
  }
  if (type.text == "ACCELERATORS") return skipaccelerators(r, s);  // acceleratortemplate.cpp
  if (type.text == "DIALOGEX") {
    if (!numbered)
      return s.fail("a dialog is named by a number in our script, and " + name + " is not defined");
    dialogtemplate d{};
    if (!readdialog(r, s, &d)) return false;
    // The id is known only after the dialog has been read, so a duplicate shows up at this point;
    // the message still names the DIALOGEX line, which s belongs to.
    for (const dialogtemplate& other : found->dialogs)
      if (other.id == d.id) return s.fail("dialog " + std::to_string(d.id) + " is defined twice");
    found->dialogs.push_back(std::move(d));
    return true;
  }
  return s.fail(type.text +
                " is not a resource type our layer reads (MENU, ACCELERATORS or DIALOGEX)");
}

}  // namespace

bool parseresourcescript(const std::string& text, std::vector<dialogtemplate>* dialogs,
                         std::string* error, const resourceincludes& includes) {
  std::vector<resourceline> lines;
  error->clear();
  // The second step runs only if the first succeeded, so a message from the tokeniser is not
  // cleared by readresourcedialogs.
  return tokeniseresourcescript(text, includes, &lines, error) &&
         readresourcedialogs(lines, dialogs, error);
}

bool readresourcedialogs(const std::vector<resourceline>& lines,
                         std::vector<dialogtemplate>* dialogs, std::string* error) {
  error->clear();
  scriptreader reader(lines, error);
  // Results gather here, and *dialogs is replaced only at the end, so a failure leaves the
  // caller's list as it was.
  scriptcontents found;
  while (reader.more())
    if (!readtoplevel(reader, &found)) return false;
  for (dialogtemplate& d : found.dialogs) {
    if (d.menuname.empty()) continue;
    auto menu = found.menus.find(d.menuname);
    if (menu == found.menus.end()) {
      *error = "dialog " + std::to_string(d.id) + " names the menu " + d.menuname +
               ", which the script does not define";
      return false;
    }
    // A copy, so several dialogs can name the same menu.
    d.menu = menu->second;
  }
  // A script that reads cleanly but holds no dialog (empty, or comments alone) is no form.
  if (found.dialogs.empty()) {
    *error = "the script defines no dialog";
    return false;
  }
  *dialogs = found.dialogs;
  return true;
}
