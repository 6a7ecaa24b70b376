// Builds on the form: the file dialogs, the file store and the build file's text brought
// together, and every failure told in an Error box that names the file, with the form
// left as it was.
#include "shell/buildcommands.h"

#include <string>

#include "form/buildform.h"
#include "form/buildtext.h"
#include "shell/commandline.h"
#include "form/ids.h"
#include "shell/filestore.h"

namespace {

std::wstring buildpath;  // the build last opened or saved; empty while there is none
build keptbuild;         // the form as it was then

// Room for any path a file dialog may give, on either platform.
constexpr DWORD pathcapacity = 4096;
WCHAR dialogpath[pathcapacity];

const WCHAR buildfilters[] = L"Builds (*.ccbuild)\0*.ccbuild\0All files (*.*)\0*.*\0";

void showerror(HWND dialog, const std::string& text) {
  MessageBoxA(dialog, text.c_str(), "Error", MB_ICONERROR);
}

std::string faultphrase(const fileoutcome& outcome, bool saving) {
  switch (outcome.fault) {
    case filefault::none:
      break;
    case filefault::notfound:
      return "no such file or folder";
    case filefault::denied:
      return "permission denied";
    case filefault::folder:
      return saving ? "a folder is in the way" : "it is a folder";
    case filefault::notafile:
      return "it is not a file";
    case filefault::full:
      return "the disk is full";
    case filefault::readonly:
      return "the disk is read-only";
    case filefault::toolarge:
      return saving ? "the file would be too large"
                    : "it is larger than " + std::to_string(buildfilelimit / 1024) + " KiB";
    case filefault::toolong:
      return "the name is too long";
    case filefault::other:
      break;
  }
  return "system error " + std::to_string(outcome.code);
}

// The build becomes the one open: its name in the caption, the form as it is now kept to
// tell later changes by.
void keepbuild(HWND dialog, const std::wstring& path) {
  buildpath = path;
  keptbuild = readformbuild(dialog);
  std::string caption = filedisplayname(path.c_str()) + " - " + programtitle;
  SetWindowTextA(dialog, caption.c_str());
}

bool openbuildfile(HWND dialog, const std::wstring& path) {
  std::string failure = "could not open " + filedisplayname(path.c_str()) + ": ";
  std::string contents;
  fileoutcome outcome = readwholefile(path.c_str(), buildfilelimit, &contents);
  if (outcome.fault != filefault::none) {
    showerror(dialog, failure + faultphrase(outcome, false));
    return false;
  }
  build read;
  buildtexterror error;
  if (!readbuildtext(contents.data(), contents.size(), &read, &error)) {
    if (error.line > 0) failure += "line " + std::to_string(error.line) + ": ";
    showerror(dialog, failure + error.what);
    return false;
  }
  showbuild(dialog, read);
  keepbuild(dialog, path);
  return true;
}

bool savebuildfile(HWND dialog, const std::wstring& path) {
  std::string failure = "could not save " + filedisplayname(path.c_str()) + ": ";
  std::string text, problem;
  if (!writebuildtext(readformbuild(dialog), &text, &problem)) {
    showerror(dialog, failure + problem);
    return false;
  }
  fileoutcome outcome = replacewholefile(path.c_str(), text);
  if (outcome.fault != filefault::none) {
    showerror(dialog, failure + faultphrase(outcome, true));
    return false;
  }
  keepbuild(dialog, path);
  return true;
}

// The system's file dialog; Save As proposes the open build's name. False when cancelled.
bool choosebuildfile(HWND dialog, bool save, std::wstring* path) {
  std::wstring proposed = save ? buildpath.substr(0, pathcapacity - 1) : std::wstring();
  proposed.copy(dialogpath, proposed.size());
  dialogpath[proposed.size()] = 0;
  OPENFILENAMEW request = {};
  request.lStructSize = sizeof request;
  request.hwndOwner = dialog;
  request.lpstrFilter = buildfilters;
  request.nFilterIndex = 1;
  request.lpstrFile = dialogpath;
  request.nMaxFile = pathcapacity;
  request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (save) {
    request.Flags |= OFN_OVERWRITEPROMPT;
    request.lpstrDefExt = L"ccbuild";
  }
  if (!(save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request))) return false;
  *path = dialogpath;
  return true;
}

}  // namespace

void forgetbuild() {
  buildpath.clear();
  keptbuild = build();
}

void openbuildcommand(HWND dialog) {
  std::wstring path;
  if (keepchangesornot(dialog) && choosebuildfile(dialog, false, &path))
    openbuildfile(dialog, path);
}

void savebuildcommand(HWND dialog) {
  if (buildpath.empty())
    savebuildascommand(dialog);
  else
    savebuildfile(dialog, buildpath);
}

void savebuildascommand(HWND dialog) {
  std::wstring path;
  if (choosebuildfile(dialog, true, &path)) savebuildfile(dialog, path);
}

bool keepchangesornot(HWND dialog) {
  if (buildpath.empty() || readformbuild(dialog) == keptbuild) return true;
  std::string question = "Save changes to " + filedisplayname(buildpath.c_str()) + "?";
  switch (MessageBoxA(dialog, question.c_str(), programtitle, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
      return savebuildfile(dialog, buildpath);
    case IDNO:
      return true;
  }
  return false;
}

void openstartbuild(HWND dialog) {
  std::wstring path;
  if (firstcommandargument(GetCommandLineW(), &path)) openbuildfile(dialog, path);
}
