// A build as the text of a build file, and back. Plain text a person can read and edit:
// a first line naming the program and the format, then one "name = value" a line.
#pragma once
#include <cstddef>

#include "form/build.h"

// The first line of every build file; the format's number follows it.
constexpr const char* buildsignature = "Engine Compression Calculator build, format ";
constexpr int buildformat = 1;
// A build is a page of text; anything larger is no build, and is not read into memory.
constexpr std::size_t buildfilelimit = 64 * 1024;
// Room for the text of any build, every field full of escapes.
constexpr std::size_t buildtextlimit = 8192;

// A message about a build's text: what is wrong, for an error box.
constexpr std::size_t buildmessagesize = 160;

// The file's text for a build: every setting, in the form's order, LF line ends, into
// out (at least buildtextlimit bytes); *length is its length. Fails (returns false and
// names the setting in problem) only for a text longer than a build holds; any other
// byte of a text is written, as an escape where it is not plain ASCII.
bool writebuildtext(const build& b, char* out, std::size_t* length,
                    char (&problem)[buildmessagesize]);

// Why a file is not a build: the line (1-based; 0 for the whole file) and what is wrong.
struct buildtexterror {
  int line;
  char what[buildmessagesize];
};

// Reads a whole file into *b, all or nothing: on any fault returns false, says where and
// what in *error, and leaves *b as it was. A setting the file leaves out takes its value
// in startbuild().
bool readbuildtext(const char* data, std::size_t size, build* b, buildtexterror* error);
