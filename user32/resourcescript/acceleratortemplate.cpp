// The resource script's ACCELERATORS blocks: '"O", idopenbuild, VIRTKEY, CONTROL', one to a
// line, the names already replaced by their numbers.
// Read apart from the dialogs, which only pass the blocks over, from the same lines.
#include "user32/resourcescript/acceleratortemplate.h"

#include "user32/resourcescript/resourcescript.h"
#include "user32/resourcescript/resourcetokens.h"

namespace {

bool fail(const resourceline& line, const std::string& what, std::string* error) {
  *error = "line " + std::to_string(line.number) + ": " + what;
  return false;
}

// The index is checked before the token is read, so callers may ask about a position past the
// line's end and simply get false.
bool isword(const resourceline& line, std::size_t at, const char* word) {
  return at < line.tokens.size() && line.tokens[at].kind == tokenkind::word &&
         line.tokens[at].text == word;
}

// BEGIN and END count as block marks only when alone on their line; with another token beside them
// they are read as an ordinary line.
bool islone(const resourceline& line, const char* word) {
  return line.tokens.size() == 1 && isword(line, 0, word);
}

// The key: a letter or digit in quotes (its upper-case form is its virtual key), or the
// virtual key's number.
bool readkey(const resourceline& line, const resourcetoken& token, int* key, std::string* error) {
  // A number outside 1 to 254 falls through to the failure below, since a number token is not a
  // text token and leaves c at '\0'.
  if (token.kind == tokenkind::number && token.number >= 1 && token.number <= 0xFE) {
    *key = static_cast<int>(token.number);
    return true;
  }
  bool single = token.kind == tokenkind::text && token.text.size() == 1;
  char c = single ? token.text[0] : '\0';
  // Lower case is refused rather than converted: "O" gives key 79, "o" ends in the error.
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    *key = c;
    return true;
  }
  return fail(line, "a key is an upper-case letter or a digit in quotes, or a virtual key's number",
              error);
}

bool readentry(const resourceline& line, acceleratortemplate* entry, std::string* error) {
  const std::vector<resourcetoken>& t = line.tokens;
  if (t.size() < 3 || t[1].kind != tokenkind::comma || t[2].kind != tokenkind::number)
    return fail(line, "expected a key, a comma and a command id", error);
  if (!readkey(line, t[0], &entry->key, error)) return false;
  entry->command = static_cast<int>(t[2].number);
  entry->control = entry->shift = entry->alt = false;
  bool virtkey = false;
  // Options come in pairs of comma and word: in '"O", 5, VIRTKEY, CONTROL' the id is token 2, the
  // pairs start at 3 and 5, and the loop ends at 7. A trailing comma has no word after it and is
  // refused.
  for (std::size_t at = 3; at < t.size(); at += 2) {
    if (t[at].kind != tokenkind::comma || at + 1 >= t.size() || t[at + 1].kind != tokenkind::word)
      return fail(line, "expected a comma and an option after the command id", error);
    const std::string& option = t[at + 1].text;
    // The order of the options does not matter and a repeated one changes nothing. NOINVERT is
    // accepted without being recorded.
    if (option == "VIRTKEY")
      virtkey = true;
    else if (option == "CONTROL")
      entry->control = true;
    else if (option == "SHIFT")
      entry->shift = true;
    else if (option == "ALT")
      entry->alt = true;
    else if (option != "NOINVERT")
      return fail(line, option + " is not an accelerator option our layer reads", error);
  }
  // Departs from Win32 (user32/README.md): VIRTKEY entries only.
  if (!virtkey) return fail(line, "our layer translates VIRTKEY accelerators only", error);
  return true;
}

// From the line after "NAME ACCELERATORS" to its END; *at ends past the block.
bool readtable(const std::vector<resourceline>& lines, std::size_t* at, acceleratortable* table,
               std::string* error) {
  // The heading's line is kept because *at moves on: a missing BEGIN or END is reported where the
  // table starts.
  const resourceline& head = lines[*at];
  ++*at;
  if (*at >= lines.size() || !islone(lines[*at], "BEGIN"))
    return fail(head, "expected BEGIN after ACCELERATORS", error);
  for (++*at; *at < lines.size(); ++*at) {
    if (islone(lines[*at], "END")) {
      ++*at;
      return true;
    }
    acceleratortemplate entry{};
    if (!readentry(lines[*at], &entry, error)) return false;
    table->entries.push_back(entry);
  }
  return fail(head, "the accelerator table that starts here has no END", error);
}

}  // namespace

bool parseaccelerators(const std::string& script, std::vector<acceleratortable>* tables,
                       std::string* error, const resourceincludes& includes) {
  std::vector<resourceline> lines;
  error->clear();
  return tokeniseresourcescript(script, includes, &lines, error) &&
         readresourceaccelerators(lines, tables, error);
}

bool readresourceaccelerators(const std::vector<resourceline>& lines,
                              std::vector<acceleratortable>* tables, std::string* error) {
  error->clear();
  // Tables gather here and reach the caller only when the whole script has been read, so a failure
  // leaves *tables as it was. A script without tables succeeds with an empty list.
  std::vector<acceleratortable> found;
  int depth = 0;  // BEGIN ... END of the other resources, which are not ours to read
  for (std::size_t at = 0; at < lines.size();) {
    const resourceline& line = lines[at];
    bool head =
        depth == 0 && line.tokens.size() == 2 && isword(line, 1, "ACCELERATORS") &&
        (line.tokens[0].kind == tokenkind::word || line.tokens[0].kind == tokenkind::number);
    if (!head) {
      // Inside another resource's block depth is above zero, so a two-token line there is not
      // taken for a heading. A table's own BEGIN and END do not pass through here, because
      // readtable consumes them.
      if (islone(line, "BEGIN")) ++depth;
      if (islone(line, "END")) --depth;
      ++at;
      continue;
    }
    acceleratortable table;
    // A numbered table is stored under its decimal digits, so 7 becomes "7" and
    // findacceleratortable must be given the same form.
    table.name = line.tokens[0].kind == tokenkind::number ? std::to_string(line.tokens[0].number)
                                                          : line.tokens[0].text;
    for (const acceleratortable& other : found)
      if (other.name == table.name)
        return fail(line, "the accelerator table " + table.name + " is defined twice", error);
    // readtable leaves at on the line after END, so the loop has no step of its own here.
    if (!readtable(lines, &at, &table, error)) return false;
    found.push_back(table);
  }
  *tables = found;
  return true;
}

const acceleratortable* findacceleratortable(const std::string& name) {
  for (const acceleratortable& table : installedacceleratortables())
    if (table.name == name) return &table;
  return nullptr;
}
