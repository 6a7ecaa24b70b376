// A dialog template as read from the resource script: the dialog's frame and menu and each
// control in tab order, in dialog units.
#pragma once
#include <string>
#include <vector>

#include "user32/resourcescript/resourceinclude.h"
#include "user32/resourcescript/resourcetokens.h"

// custom: a CONTROL of a window class the program registers (RegisterClassA).
enum class controlkind { groupbox, radiobutton, edit, label, pushbutton, defpushbutton, custom };

struct controltemplate {
  int id;
  controlkind kind;
  std::string caption;  // as shown: escapes of the script already resolved
  int x, y, width, height;
  bool groupstart;
  bool tabstop;
  bool disabled;
  std::string classname = {};  // custom controls: the window class, as the script names it
};

struct menuitemtemplate {
  std::string caption;  // "E&xit": & marks the mnemonic
  int command = 0;
  bool separator = false;  // MENUITEM SEPARATOR: a line, no caption or command
};
struct menutemplate {
  std::string caption;  // "&File"
  std::vector<menuitemtemplate> items;
};

struct dialogtemplate {
  int id;
  int x, y, width, height;
  std::string caption;
  std::string fontface;
  int fontpoints;
  int fontcharset = 1;  // the character set the FONT statement asks for; 1 is the default
  bool centred;         // DS_CENTER
  std::vector<std::string> styles;  // style names as written, e.g. "WS_CAPTION"
  std::vector<std::string> exstyles;
  std::string menuname;            // the MENU statement's resource name; an id as digits
  std::vector<menutemplate> menu;  // that menu, resolved
  std::vector<controltemplate> controls;
};

// The template of the given id from the resource script the program installed, or
// nullptr when the script has none.
const dialogtemplate* finddialogtemplate(int id);

// Reads every dialog of a resource script's text; its #include "file" lines are found among
// includes. Unknown statements are an error: the script is ours and should hold only what
// the parser understands. On failure returns false and says why in *error.
bool parseresourcescript(const std::string& text, std::vector<dialogtemplate>* dialogs,
                         std::string* error, const resourceincludes& includes = {});
// The same from the script's lines as tokeniseresourcescript gives them.
bool readresourcedialogs(const std::vector<resourceline>& lines,
                         std::vector<dialogtemplate>* dialogs, std::string* error);
