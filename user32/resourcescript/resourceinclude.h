// A file the resource script includes, handed to the layer with the script: the program
// carries its texts compiled in and reads no files beside it.
#pragma once
#include <vector>

struct resourceinclude {
  const char* name;  // as the script's #include writes it: "form/ids.h"
  const char* text;
};
using resourceincludes = std::vector<resourceinclude>;
