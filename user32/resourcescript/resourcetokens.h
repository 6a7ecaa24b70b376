// Splits a resource script into lines of tokens for the template reader. One statement a
// line; comments and blank lines are dropped, preprocessor lines obeyed (#include of the
// files handed over, #define of a number or a text) and defined names replaced by values.
#pragma once
#include <string>
#include <vector>

#include "user32/resourcescript/resourceinclude.h"

enum class tokenkind { word, number, text, comma, bar };

struct resourcetoken {
  tokenkind kind;
  std::string text;  // words and texts as read (texts with "" resolved); numbers as written
  long number = 0;
};

struct resourceline {
  int number;  // 1-based, for messages
  std::vector<resourcetoken> tokens;
};

// The tokens of one line of text, up to a // comment. place names the line in a message
// ("line 4", "form/ids.h, line 4").
bool tokeniseline(const std::string& text, const std::string& place,
                  std::vector<resourcetoken>* tokens, std::string* error);

// The script's statement lines, with its includes found among those given. On failure
// returns false and says why, naming the line (and the file, for an include), in *error.
bool tokeniseresourcescript(const std::string& script, const resourceincludes& includes,
                            std::vector<resourceline>* lines, std::string* error);
