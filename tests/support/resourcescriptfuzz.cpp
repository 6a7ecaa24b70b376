// Resource scripts from arbitrary bytes, read as the layer reads the program's own with
// the headers the program includes. A script is refused with a reason, or every dialog it
// yields is one the layer can build: known control kinds, no negative size or id, a font
// with points, a named menu resolved, no dialog id twice; its accelerator tables read too.
#include <set>
#include <string>
#include <vector>

#include "tests/support/fuzztargets.h"
#include "user32/resourcescript/acceleratortemplate.h"
#include "user32/resourcescript/dialogtemplate.h"
#include "user32/resourcescript/resourcescript.h"

namespace {

std::string unsounddialog(const dialogtemplate& d) {
  std::string where = "dialog " + std::to_string(d.id) + ": ";
  if (d.width < 0 || d.height < 0) return where + "a negative size";
  if (!d.fontface.empty() && d.fontpoints <= 0) return where + "a font of no points";
  if (!d.menuname.empty() && d.menu.empty()) return where + "its menu unresolved";
  for (const controltemplate& c : d.controls) {
    std::string control = where + "control " + std::to_string(c.id) + ": ";
    if (c.id < 0) return control + "a negative id";
    if (c.width < 0 || c.height < 0) return control + "a negative size";
    if (c.kind < controlkind::groupbox || c.kind > controlkind::custom)
      return control + "an unknown kind";
  }
  return "";
}

// The accelerator tables, read by a reader of their own: refused with a reason, or every
// key a virtual key with a command, no table named twice.
std::string unsoundaccelerators(const std::string& text) {
  std::vector<acceleratortable> tables;
  std::string error;
  if (!parseaccelerators(text, &tables, &error, installedresourceincludes()))
    return error.empty() ? "accelerators refused without a reason" : "";
  std::set<std::string> names;
  for (const acceleratortable& table : tables) {
    if (!names.insert(table.name).second) return "accelerator table " + table.name + " twice";
    for (const acceleratortemplate& entry : table.entries)
      if (entry.key <= 0 || entry.key > 0xFF || entry.command < 0)
        return "accelerator table " + table.name + ": a key or command out of range";
  }
  return "";
}

}  // namespace

std::string fuzzresourcescript(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string tablefault = unsoundaccelerators(text);
  if (!tablefault.empty()) return tablefault;
  std::vector<dialogtemplate> dialogs;
  std::string error;
  if (!parseresourcescript(text, &dialogs, &error, installedresourceincludes()))
    return error.empty() ? "a script refused without a reason" : "";
  if (dialogs.empty()) return "a script accepted with no dialog";
  std::set<int> ids;
  for (const dialogtemplate& d : dialogs) {
    if (!ids.insert(d.id).second) return "dialog " + std::to_string(d.id) + " twice";
    std::string fault = unsounddialog(d);
    if (!fault.empty()) return fault;
  }
  return "";
}
