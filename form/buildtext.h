// A build as the text of a build file, and back. Plain text a person can read and edit:
// a first line naming the program and the format, then one "name = value" a line.
#pragma once
#include <cstddef>
#include <string>

#include "form/build.h"

// The first line of every build file; the format's number follows it.
constexpr const char* buildsignature = "Engine Compression Calculator build, format ";
constexpr int buildformat = 1;
// A build is a page of text; anything larger is no build, and is not read into memory.
constexpr std::size_t buildfilelimit = 64 * 1024;

// The file's text for a build: every setting, in the form's order, LF line ends. Fails
// (returns false and names the setting in *problem) only for a text longer than a build
// holds; any other byte of a text is written, as an escape where it is not plain ASCII.
bool writebuildtext(const build& b, std::string* text, std::string* problem);

// Why a file is not a build: the line (1-based; 0 for the whole file) and what is wrong.
struct buildtexterror {
  int line = 0;
  std::string what;
};

// Reads a whole file into *b, all or nothing: on any fault returns false, says where and
// what in *error, and leaves *b as it was. A setting the file leaves out takes its value
// in startbuild().
bool readbuildtext(const char* data, std::size_t size, build* b, buildtexterror* error);
