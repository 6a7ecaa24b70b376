// Splits a resource script into lines of tokens for the template reader. One statement a
// line; preprocessor lines, comments and blank lines are dropped.
#pragma once
#include <string>
#include <vector>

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

// On failure returns false and says why, naming the line, in *error.
bool tokeniseresourcescript(const std::string& script, std::vector<resourceline>* lines,
                            std::string* error);
