// The lines of a resource script as windres's preprocessor leaves them for our script:
// #include of the files the program handed over, #define of a number or a text, and each
// defined name replaced by its value. Every other directive is refused, since skipping an
// #if or an #undef would read the script differently from windres.
#include <cctype>
#include <map>

#include "user32/resourcescript/resourcetokens.h"

namespace {

struct definition {
  resourcetoken value;
  std::string place;  // where it was first defined, for the message on a conflicting one
};

struct preprocessor {
  const resourceincludes& includes;
  std::vector<resourceline>* lines;
  std::string* error;
  std::map<std::string, definition> defines;
  std::vector<std::string> reading;  // the includes being read, innermost last
};

bool fail(preprocessor& p, const std::string& place, const std::string& what) {
  *p.error = place + ": " + what;
  return false;
}

bool readtext(preprocessor& p, const std::string& text, const std::string& file);

// What follows a directive's word may be only blanks and a comment.
bool restisblank(const std::string& rest) {
  size_t first = rest.find_first_not_of(" \t\r");
  return first == std::string::npos || rest.compare(first, 2, "//") == 0;
}

// #include <file> is a system header (windows.h): windres reads the style names from it,
// our reader knows them already. #include "file" is one the program handed over.
bool include(preprocessor& p, const std::string& rest, const std::string& place) {
  size_t open = rest.find_first_not_of(" \t");
  char close = open == std::string::npos ? 0
               : rest[open] == '<'       ? '>'
               : rest[open] == '"'       ? '"'
                                         : 0;
  size_t end = close ? rest.find(close, open + 1) : std::string::npos;
  if (end == std::string::npos || !restisblank(rest.substr(end + 1)))
    return fail(p, place, "expected \"file\" or <file> after #include");
  if (close == '>') return true;
  std::string name = rest.substr(open + 1, end - open - 1);
  for (const std::string& outer : p.reading)
    if (outer == name) return fail(p, place, "\"" + name + "\" includes itself");
  for (const resourceinclude& file : p.includes)
    if (name == file.name) {
      p.reading.push_back(name);
      bool read = readtext(p, file.text != nullptr ? file.text : "", name);
      p.reading.pop_back();
      return read;
    }
  return fail(p, place, "cannot find the included file \"" + name + "\"");
}

// #define NAME VALUE, VALUE one number, one text or a name defined before. A text may hold no
// double quote: C++ reads "a""b" as two texts joined, the script as a text with a quote.
bool define(preprocessor& p, const std::string& rest, const std::string& place) {
  std::vector<resourcetoken> tokens;
  if (!tokeniseline(rest, place, &tokens, p.error)) return false;
  if (tokens.empty() || tokens[0].kind != tokenkind::word)
    return fail(p, place, "expected a name after #define");
  const std::string& name = tokens[0].text;
  if (tokens.size() != 2) return fail(p, place, name + " is not defined as one number or one text");
  resourcetoken value = tokens[1];
  if (value.kind == tokenkind::word) {
    auto known = p.defines.find(value.text);
    if (known == p.defines.end())
      return fail(p, place, name + " is defined as " + value.text + ", which is not defined");
    value = known->second.value;
  }
  if (value.kind != tokenkind::number && value.kind != tokenkind::text)
    return fail(p, place, name + " is not defined as one number or one text");
  if (value.kind == tokenkind::text && value.text.find('"') != std::string::npos)
    return fail(p, place, "the text of " + name + " holds a double quote");
  auto earlier = p.defines.find(name);
  if (earlier == p.defines.end()) {
    p.defines[name] = {value, place};
    return true;
  }
  // Defining a name again with the same value is harmless, as in C.
  const resourcetoken& was = earlier->second.value;
  if (was.kind == value.kind && was.text == value.text) return true;
  return fail(
      p, place,
      name + " is defined again with another value (first at " + earlier->second.place + ")");
}

bool directive(preprocessor& p, const std::string& line, const std::string& place) {
  size_t start = line.find_first_not_of(" \t", line.find('#') + 1);
  size_t end = start;
  while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]))) ++end;
  std::string word = start == std::string::npos ? "" : line.substr(start, end - start);
  std::string rest = end < line.size() ? line.substr(end) : "";
  if (word == "include") return include(p, rest, place);
  if (word == "define") return define(p, rest, place);
  if (word == "pragma") {
    // #pragma once is for the C++ compiler, which may meet the header more than once.
    std::vector<resourcetoken> tokens;
    if (tokeniseline(rest, place, &tokens, p.error) && tokens.size() == 1 &&
        tokens[0].text == "once")
      return true;
    return fail(p, place, "#pragma once is the only #pragma our layer reads");
  }
  return fail(p, place, "#" + word + " is not a directive our layer reads (#include, #define)");
}

// A statement's tokens, each defined name replaced by its value.
void replacenames(const preprocessor& p, std::vector<resourcetoken>* tokens) {
  for (resourcetoken& token : *tokens) {
    if (token.kind != tokenkind::word) continue;
    auto known = p.defines.find(token.text);
    if (known != p.defines.end()) token = known->second.value;
  }
}

// The script (file "") or an included header. windres drops whatever a header holds besides
// preprocessor lines; we refuse it, so nothing in a header goes unread.
bool readtext(preprocessor& p, const std::string& text, const std::string& file) {
  size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    std::string place = (file.empty() ? "" : file + ", ") + "line " + std::to_string(number);
    size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#') {
      if (!directive(p, line, place)) return false;
      continue;
    }
    resourceline statement{number, {}};
    if (!tokeniseline(line, place, &statement.tokens, p.error)) return false;
    if (statement.tokens.empty()) continue;
    if (!file.empty())
      return fail(p, place, "a header the script includes holds only #define lines and comments");
    replacenames(p, &statement.tokens);
    p.lines->push_back(std::move(statement));
  }
  return true;
}

}  // namespace

bool tokeniseresourcescript(const std::string& script, const resourceincludes& includes,
                            std::vector<resourceline>* lines, std::string* error) {
  lines->clear();
  preprocessor p{includes, lines, error, {}, {}};
  return readtext(p, script, "");
}
