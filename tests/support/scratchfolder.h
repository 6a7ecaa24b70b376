// The folder of build files a session fuzzer plays with: made by this process for itself
// (mkdtemp), holding a fixed set of names and nothing else, and put back as it started
// before every input, so each input meets the same files. A session names files only by
// these names; no path it gives reaches anywhere else.
#pragma once
#include <string>
#include <vector>

// The folder, made at the first call and removed when the process ends.
const std::string& scratchfolder();

// Removes whatever a session left there and writes the starting files again: a sound
// build, damaged ones, a file that is no build, one too large, and a folder where a build
// could be.
void resetscratchfolder();

// The names a session may give a file dialog, every one a plain name of the folder.
const std::vector<std::string>& scratchnames();

// The file a session's answer names: true with its full path for one of scratchnames(),
// false for anything else (the fuzzer then cancels the dialog).
bool scratchpath(const std::string& answer, std::string* path);
