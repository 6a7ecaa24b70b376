// Builds on the form: the file dialogs, the file store and the build file's text brought
// together, and every failure told in an Error box that names the file, with the form
// left as it was. Fixed buffers, like the rest of the program.
#include "shell/buildcommands.h"

#include <cstddef>

#include "engine/quantities.h"
#include "form/boundedtext.h"
#include "form/buildform.h"
#include "form/buildtext.h"
#include "form/ids.h"
#include "shell/commandline.h"
#include "shell/filestore.h"

namespace {

// Room for any path a file dialog or the command line gives, on either platform.
constexpr std::size_t pathcapacity = 4096;
// Room for any file's name as the window shows it: 255 UTF-16 units on Windows, up to three
// bytes each in UTF-8, or 255 bytes on Linux. And for a whole message about the file.
constexpr std::size_t namecapacity = 1024;
constexpr std::size_t messagecapacity = namecapacity + buildmessagesize + 128;

WCHAR buildpath[pathcapacity];   // the build last opened or saved; empty while there is none
build keptbuild;                 // the form as it was then
WCHAR chosenpath[pathcapacity];  // a file dialog's answer, or the command line's
char filecontents[buildfilelimit];
char filetext[buildtextlimit];

const WCHAR buildfilters[] = L"Builds (*.ccbuild)\0*.ccbuild\0All files (*.*)\0*.*\0";
const WCHAR addbuildtitle[] = L"Add Build";
const WCHAR pagefilters[] = L"Web pages (*.html)\0*.html\0All files (*.*)\0*.*\0";

void copypath(WCHAR* to, LPCWSTR from) {
  std::size_t i = 0;
  for (; from[i] != 0 && i + 1 < pathcapacity; ++i) to[i] = from[i];
  to[i] = 0;
}

void showerror(HWND dialog, const char* text) {
  MessageBoxA(dialog, text, "Error", MB_ICONERROR);
}

// "could not open NAME: " or "could not save NAME: " ("could not open: " for an empty
// name), the reason to follow.
boundedtext startfailure(char* out, std::size_t capacity, const char* doing, LPCWSTR path) {
  char name[namecapacity];
  filedisplayname(path, name, sizeof name);
  boundedtext text = startbounded(out, capacity);
  append(text, "could not ");
  append(text, doing);
  if (name[0] != '\0') appendchar(text, ' ');
  append(text, name);
  append(text, ": ");
  return text;
}

void appendfault(boundedtext& text, const fileoutcome& outcome, bool saving) {
  switch (outcome.fault) {
    case filefault::notfound:
      return append(text, "no such file or folder");
    case filefault::denied:
      return append(text, "permission denied");
    case filefault::folder:
      return append(text, saving ? "a folder is in the way" : "it is a folder");
    case filefault::notafile:
      return append(text, "it is not a file");
    case filefault::full:
      return append(text, "the disk is full");
    case filefault::readonly:
      return append(text, "the disk is read-only");
    case filefault::toolarge:
      if (saving) return append(text, "the file would be too large");
      append(text, "it is larger than ");
      appendnumber(text, buildfilelimit / 1024);
      return append(text, " KiB");
    case filefault::toolong:
      return append(text, "the name is too long");
    case filefault::noname:
      return append(text, "the file's name is empty");
    case filefault::foldername:
      return append(text, "that names a folder, not a file");
    case filefault::linkloop:
      return append(text, "too many levels of symbolic links");
    case filefault::readonlyfile:
      return append(text, "the file is read-only");
    case filefault::owner:
      return append(text,
                    "the file belongs to another user or group, and a save would take it "
                    "from them");
    case filefault::none:
    case filefault::other:
      break;
  }
  append(text, "system error ");
  appendnumber(text, outcome.code);
}

// The build becomes the one open: its name in the caption, the form as it is now kept to
// tell later changes by.
void keepbuild(HWND dialog, LPCWSTR path) {
  if (path != buildpath) copypath(buildpath, path);
  keptbuild = readformbuild(dialog);
  char name[namecapacity], caption[namecapacity + 64];
  filedisplayname(path, name, sizeof name);
  boundedtext text = startbounded(caption, sizeof caption);
  append(text, name);
  append(text, " - ");
  append(text, programtitle);
  SetWindowTextA(dialog, caption);
}

// Reads the build file at path into *read; false, with the refusal told over owner, when
// it cannot be read or is no build.
bool readbuildfile(HWND owner, LPCWSTR path, build* read) {
  char message[messagecapacity];
  boundedtext failure = startfailure(message, sizeof message, "open", path);
  std::size_t size = 0;
  fileoutcome outcome = readwholefile(path, filecontents, sizeof filecontents, &size);
  if (outcome.fault != filefault::none) {
    appendfault(failure, outcome, false);
    showerror(owner, message);
    return false;
  }
  build parsed;
  buildtexterror error;
  if (!readbuildtext(filecontents, size, &parsed, &error)) {
    if (error.line > 0) {
      append(failure, "line ");
      appendnumber(failure, static_cast<unsigned>(error.line));
      append(failure, ": ");
    }
    append(failure, error.what);
    showerror(owner, message);
    return false;
  }
  *read = parsed;
  return true;
}

bool openbuildfile(HWND dialog, LPCWSTR path) {
  build read;
  if (!readbuildfile(dialog, path, &read)) return false;
  showbuild(dialog, read);
  keepbuild(dialog, path);
  return true;
}

bool savewholefile(HWND owner, LPCWSTR path, const char* data, std::size_t length) {
  fileoutcome outcome = replacewholefile(path, data, length);
  if (outcome.fault == filefault::none) return true;
  char message[messagecapacity];
  boundedtext failure = startfailure(message, sizeof message, "save", path);
  appendfault(failure, outcome, true);
  showerror(owner, message);
  return false;
}

bool savebuildfile(HWND dialog, LPCWSTR path) {
  char message[messagecapacity];
  boundedtext failure = startfailure(message, sizeof message, "save", path);
  std::size_t length = 0;
  char problem[buildmessagesize];
  if (!writebuildtext(readformbuild(dialog), filetext, &length, problem)) {
    append(failure, problem);
    showerror(dialog, message);
    return false;
  }
  if (!savewholefile(dialog, path, filetext, length)) return false;
  keepbuild(dialog, path);
  return true;
}

// The system's file dialog, proposing the name given, its answer in chosenpath. False when
// cancelled.
bool choosefile(HWND dialog, bool save, LPCWSTR proposed, const WCHAR* filters,
                LPCWSTR extension, LPCWSTR title = nullptr) {
  copypath(chosenpath, proposed);
  OPENFILENAMEW request = {};
  request.lStructSize = sizeof request;
  request.hwndOwner = dialog;
  request.lpstrFilter = filters;
  request.lpstrTitle = title;
  request.nFilterIndex = 1;
  request.lpstrFile = chosenpath;
  request.nMaxFile = pathcapacity;
  request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (save) {
    request.Flags |= OFN_OVERWRITEPROMPT;
    request.lpstrDefExt = extension;
  }
  return (save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request)) != FALSE;
}

// Save As proposes the open build's name.
bool choosebuildfile(HWND dialog, bool save) {
  return choosefile(dialog, save, save ? buildpath : L"", buildfilters, L"ccbuild");
}

}  // namespace

void openbuildname(char* name, std::size_t capacity) {
  if (capacity == 0) return;
  name[0] = '\0';
  if (buildpath[0] != 0) filedisplayname(buildpath, name, capacity);
}

void forgetbuild() {
  buildpath[0] = 0;
  keptbuild = build();
}

void newbuildcommand(HWND dialog) {
  if (!keepchangesornot(dialog)) return;
  showbuild(dialog, startbuild());
  forgetbuild();
  SetWindowTextA(dialog, programtitle);
  // The engine's record starts afresh, as the program's does.
  quantities = {};
}

void openbuildcommand(HWND dialog) {
  if (keepchangesornot(dialog) && choosebuildfile(dialog, false)) openbuildfile(dialog, chosenpath);
}

void savebuildcommand(HWND dialog) {
  if (buildpath[0] == 0)
    savebuildascommand(dialog);
  else
    savebuildfile(dialog, buildpath);
}

void savebuildascommand(HWND dialog) {
  if (choosebuildfile(dialog, true)) savebuildfile(dialog, chosenpath);
}

bool keepchangesornot(HWND dialog) {
  if (buildpath[0] == 0 || readformbuild(dialog) == keptbuild) return true;
  char name[namecapacity], question[namecapacity + 32];
  filedisplayname(buildpath, name, sizeof name);
  boundedtext text = startbounded(question, sizeof question);
  append(text, "Save changes to ");
  append(text, name);
  append(text, "?");
  switch (MessageBoxA(dialog, question, programtitle, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
      return savebuildfile(dialog, buildpath);
    case IDNO:
      return true;
  }
  return false;
}

void savepagecommand(HWND owner, const char* page, std::size_t length) {
  if (choosefile(owner, true, L"", pagefilters, L"html"))
    savewholefile(owner, chosenpath, page, length);
}

bool choosebuildtoread(HWND owner, build* read, char* name, std::size_t capacity) {
  if (!choosefile(owner, false, L"", buildfilters, L"ccbuild", addbuildtitle)) return false;
  if (!readbuildfile(owner, chosenpath, read)) return false;
  filedisplayname(chosenpath, name, capacity);
  return true;
}

void openstartbuild(HWND dialog) {
  long length = firstcommandargument(GetCommandLineW(), chosenpath, pathcapacity);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < pathcapacity) {
    openbuildfile(dialog, chosenpath);
    return;
  }
  char message[messagecapacity];
  boundedtext failure = startfailure(message, sizeof message, "open", chosenpath);
  append(failure, "the name is too long");
  showerror(dialog, message);
}
