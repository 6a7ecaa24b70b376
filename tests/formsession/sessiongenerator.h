// Random operator sessions written as formsession scripts, drawn from the whole command
// set: typing, clicks and keys on the form, paste and the clipboard, the menus by name and
// by the keyboard, each Tools dialog worked through its own controls, the build commands
// with their file dialogs and questions answered, and a look at what the operator sees.
// The same script is then played on every runner, which must print the same bytes.
#pragma once
#include <random>
#include <string>
#include <vector>

// A dialog the operator opens from the Tools menu: its name for `menu NAME`, its place in
// the menu (0 the first item), its command, its edit fields, its buttons (Close among them)
// and those of its buttons that open a file dialog. A new menu command with a dialog of its
// own is one more row of this table.
struct menudialog {
  const char* menu;
  int place;
  int command;
  std::vector<int> fields;
  std::vector<int> buttons;
  std::vector<int> filebuttons = {};
};
const std::vector<menudialog>& menudialogs();

// What an operator might type into a field of one of these dialogs.
const std::vector<std::string>& dialogtexts();

// A session of about `lines` lines (an episode in a dialog is finished whole).
std::string randomscript(std::mt19937& random, int lines);
