// The promise of the build commands, checked as a session runs over a folder of build
// files: a file saved holds the form as it was saved, a build opened without a box is
// exactly the file's, a refusal names the file and says what the file itself shows is
// wrong (the line and the fault), a failed save or open changes nothing, and the program
// asks to save changes only when the form differs from the build it has open.
#pragma once
#include <string>
#include <vector>

#include "form/build.h"
#include "tests/support/pressjudge.h"

struct buildwatch {
  std::string folder;
  std::vector<std::string> names;  // the files watched, by name in folder
  std::vector<unsigned long>
      inodes;  // each as last seen (0: no file); a save renames a new file over it
  std::vector<std::string> justsaved;  // the names that changed at the last look
  bool haskept = false;                // a build is open: the program's own record of it
  build kept;
  std::string keptname;
  std::string openasked;  // the name an open dialog was answered with, until it is judged
  std::string saveasked;  // the name a save dialog was answered with
  std::string pageasked;  // the name a page (not a build) was to be saved under
  build lastseen;         // the form when the last command was done
  bool asked = false;     // the question to save changes came since the last command
  int answer = 0;         // and the button it was answered with (IDYES, IDNO, IDCANCEL)
};

// Starts watching the files of folder called names, as they are now, with no build open.
void startbuildwatch(buildwatch* watch, const std::string& folder,
                     const std::vector<std::string>& names);

// A file dialog over the form (dialog) has been answered with the file path (in the
// watched folder). Returns the fault found: an open that replaces changes the operator
// did not let go (asked and answered No), or a file dialog after Cancel.
std::string buildfilechosen(buildwatch* watch, HWND dialog, bool save, const std::string& path);

// A file dialog for a page the program keeps beside builds (the build sheet's) has been
// answered with the file path: that file may change into no build.
void pagefilechosen(buildwatch* watch, const std::string& path);

// The operator answered the question to save changes with button.
void buildquestionanswered(buildwatch* watch, int button);

// The form (dialog) is about to be destroyed: it may go with changes only when the
// operator was asked and answered No.
std::string checkleaving(buildwatch* watch, HWND dialog);

// Whether the box is one of the build commands' own: their question or their refusals.
bool isbuildbox(const shownmessagebox& box);
// Judges a build command's box over the form (dialog). Call checkbuilds first.
boxverdict judgebuildbox(buildwatch* watch, const shownmessagebox& box, HWND dialog,
                         const presssnapshot& before);

// Looks at the files at a point where the program waits for the operator or shows a box:
// a file that changed was saved, and must hold the form as it is now. At idle (the
// command done), an open that no box refused must have made the form the file's build, and
// the caption names the build open; a new build (the program's title back in the caption)
// is the form as the program starts it, and let go of no changes the operator had not.
// Returns the fault found, "" when sound.
std::string checkbuilds(buildwatch* watch, HWND dialog, bool atidle);
