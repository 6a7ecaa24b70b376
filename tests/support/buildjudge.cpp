// Judges the build commands as a session runs: every file of the folder looked at each
// time the program waits, each box of Open and Save against what the file itself holds.
#include "tests/support/buildjudge.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "form/buildform.h"
#include "form/buildtext.h"
#include "form/ids.h"

namespace {

// Keeps its own record of which build is open and what it holds, and compares the program with
// that record. The file dialogs and answers leave marks in the watch; checkbuilds finds saved
// files by their changed inodes and updates the record, and judgebuildbox then relies on it, so
// that order matters. A refused open uses up its mark at the box, while the idle look settles what
// is left and clears the marks for the next command. Faults come back as text, empty when nothing
// is wrong.
const char openprefix[] = "could not open ";
const char saveprefix[] = "could not save ";
const char questionprefix[] = "Save changes to ";

// Why a save may fail, as the program says it; a folder where the file should be is the
// one the folder can show.
const char* const savereasons[] = {
    "no such file or folder",
    "permission denied",
    "a folder is in the way",
    "it is not a file",
    "the disk is full",
    "the disk is read-only",
    "the file would be too large",
    "the name is too long",
};
const char folderintheway[] = "a folder is in the way";

// A text shorter than the prefix compares unequal, so it needs no length check of its own.
bool startswith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string nameof(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct fileshape {
  unsigned long inode = 0;  // 0: nothing there
  bool folder = false;
  long long size = 0;
};

// stat follows links, so a link has the inode, kind and size of the file it points to. A link that
// points nowhere, or a path stat fails on for another reason, counts as nothing there.
fileshape shapeof(const std::string& path) {
  struct stat status;
  fileshape shape;
  if (stat(path.c_str(), &status) != 0) return shape;
  shape.inode = static_cast<unsigned long>(status.st_ino);
  shape.folder = S_ISDIR(status.st_mode);
  shape.size = static_cast<long long>(status.st_size);
  return shape;
}

// What opening the file must give: its build, or the refusal the program must show.
struct openoutcome {
  bool readable = false;
  build read;
  std::string refusal;
};

// The checks go from the outside in, and the first that fails gives the refusal. A folder is ruled
// out before its size is looked at, and a file of exactly the limit is still read.
openoutcome outcomeofopening(const std::string& path) {
  openoutcome outcome;
  fileshape shape = shapeof(path);
  if (shape.inode == 0) {
    outcome.refusal = "no such file or folder";
  } else if (shape.folder) {
    outcome.refusal = "it is a folder";
  } else if (shape.size > static_cast<long long>(buildfilelimit)) {
    outcome.refusal = "it is larger than " + std::to_string(buildfilelimit / 1024) + " KiB";
  }
  if (!outcome.refusal.empty()) return outcome;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  buildtexterror error;
  // The reader fills in a new build, so a setting it does not touch has the value a new build
  // starts with.
  outcome.read = startbuild();
  outcome.readable = readbuildtext(bytes.data(), bytes.size(), &outcome.read, &error);
  if (!outcome.readable)
    outcome.refusal =
        (error.line > 0 ? "line " + std::to_string(error.line) + ": " : std::string()) + error.what;
  return outcome;
}

std::string pathof(const buildwatch& watch, const std::string& name) {
  return watch.folder + "/" + name;
}

// A refusal or a question changes nothing: neither the engine nor the form.
std::string nothingchanged(HWND dialog, const presssnapshot& before) {
  if (quantities != before.quantities) return "the engine quantities changed";
  if (snapshotpress(dialog).form != before.form) return "the form changed";
  return "";
}

boxverdict judgequestion(buildwatch* watch, const shownmessagebox& box, HWND dialog) {
  const std::string outcome = "Save changes to ...?";
  // Recorded before any check, so a question with a fault still counts as asked. The answer is
  // reset so that an earlier one cannot stand in for it.
  watch->asked = true;
  watch->answer = 0;
  if (box.type != (MB_YESNOCANCEL | MB_ICONWARNING))
    return {outcome, "the question is not a Yes, No and Cancel warning"};
  if (!watch->haskept) return {outcome, "asked to save changes with no build open"};
  if (box.text != questionprefix + watch->keptname + "?")
    return {outcome, "the question does not name the build open, " + watch->keptname};
  if (readformbuild(dialog) == watch->kept)
    return {outcome, "asked to save changes, though the form is the build as kept"};
  return {outcome, ""};
}

boxverdict judgeopenrefusal(buildwatch* watch, const shownmessagebox& box) {
  const std::string outcome = "could not open ...";
  if (watch->openasked.empty()) return {outcome, "an open refused, though none was asked for"};
  std::string name = watch->openasked;
  // Cleared whatever the verdict, or the next idle look would take the refused open for one that
  // succeeded.
  watch->openasked.clear();
  // The file is read afresh here, so the expected text comes from what it holds and not from what
  // the program said.
  openoutcome expected = outcomeofopening(pathof(*watch, name));
  if (expected.readable) return {outcome, "a sound build refused: \"" + box.text + "\""};
  std::string text = openprefix + name + ": " + expected.refusal;
  if (box.text != text) return {outcome, "the refusal should read \"" + text + "\""};
  return {outcome, ""};
}

// "the text of SETTING is longer than the 64 characters a build holds": a field's text the
// build could not keep, which the form's limit should never let it hold.
bool isoverlongtext(const std::string& reason) {
  std::string ending =
      " is longer than the " + std::to_string(buildtextcapacity) + " characters a build holds";
  // The size is compared first, so the subtraction cannot wrap below zero. The name of the setting
  // between the two fixed parts is not checked.
  return startswith(reason, "the text of ") && reason.size() > ending.size() &&
         reason.compare(reason.size() - ending.size(), ending.size(), ending) == 0;
}

bool formholdsoverlongtext(HWND dialog) {
  build form = readformbuild(dialog);
  for (const char* text : form.text)
    if (std::strlen(text) > static_cast<std::size_t>(buildtextcapacity)) return true;
  return false;
}

boxverdict judgesaverefusal(buildwatch* watch, const shownmessagebox& box, HWND dialog) {
  const std::string outcome = "could not save ...";
  // isbuildbox must have matched the prefix already. sizeof counts the terminating null, so 1 is
  // taken off and 15 characters are skipped.
  std::string rest = box.text.substr(sizeof saveprefix - 1);
  std::string name;
  // A save goes to the name just chosen or, with no dialog, to the build open. Matching those
  // names avoids splitting at a colon that could be part of a name.
  for (const std::string* candidate : {&watch->saveasked, &watch->keptname})
    if (!candidate->empty() && startswith(rest, (*candidate + ": ").c_str())) name = *candidate;
  if (name.empty()) return {outcome, "the refusal names no file saved"};
  // Skips the name, the colon and the space: for "folder.ccbuild: a folder is in the way" the name
  // has 14 characters and the reason starts at 16.
  std::string reason = rest.substr(name.size() + 2);
  bool known = false;
  for (const char* text : savereasons) known = known || reason == text;
  if (!known && isoverlongtext(reason)) {
    if (!formholdsoverlongtext(dialog)) return {outcome, "no field holds that much: " + reason};
    known = true;
  }
  if (!known) return {outcome, "not a reason a save fails for: \"" + reason + "\""};
  bool folder = shapeof(pathof(*watch, name)).folder;
  // Works both ways: a folder there must give this reason, and this reason needs a folder there.
  // The other reasons cannot be confirmed from the file's shape.
  if (folder != (reason == folderintheway))
    return {outcome, "the reason does not fit what is there: \"" + reason + "\""};
  // justsaved is from the look made for this same box, so a name in it was replaced although the
  // program reports a failure.
  for (const std::string& saved : watch->justsaved)
    if (saved == name) return {outcome, "a save that failed replaced " + name};
  return {outcome, ""};
}

// The form differs from the build open, and the operator has not said No to saving it.
bool changesheld(const buildwatch& watch, HWND dialog) {
  if (!watch.haskept || readformbuild(dialog) == watch.kept) return false;
  // Yes is not enough to let changes go. A save that worked makes kept equal to the form, so a
  // difference that remains after Yes means nothing was saved.
  return !(watch.asked && watch.answer == IDNO);
}

}  // namespace

void startbuildwatch(buildwatch* watch, const std::string& folder,
                     const std::vector<std::string>& names) {
  *watch = buildwatch();
  watch->folder = folder;
  watch->names = names;
  // inodes runs parallel to names, index for index. Files already there are recorded as they
  // stand, so they do not count as saved at the first look.
  for (const std::string& name : names)
    watch->inodes.push_back(shapeof(pathof(*watch, name)).inode);
}

std::string buildfilechosen(buildwatch* watch, HWND dialog, bool save, const std::string& path) {
  std::string name = nameof(path);
  if (save) {
    watch->saveasked = name;
    return "";
  }
  // Noted before the checks, so the open is still judged later even when this call reports a
  // fault.
  watch->openasked = name;
  // Comes before the look at the changes, because a dialog after Cancel is wrong whether or not
  // any are left.
  if (watch->asked && watch->answer == IDCANCEL) return "a file dialog after Cancel";
  if (changesheld(*watch, dialog))
    return "an open would replace changes to " + watch->keptname + " not let go";
  return "";
}

void pagefilechosen(buildwatch* watch, const std::string& path) {
  watch->pageasked = nameof(path);
}

void buildquestionanswered(buildwatch* watch, int button) {
  watch->answer = button;
}

std::string checkleaving(buildwatch* watch, HWND dialog) {
  if (changesheld(*watch, dialog))
    return "the form went with changes to " + watch->keptname + " not let go";
  return "";
}

bool isbuildbox(const shownmessagebox& box) {
  if (box.caption == programtitle) return startswith(box.text, questionprefix);
  return box.caption == "Error" &&
         (startswith(box.text, openprefix) || startswith(box.text, saveprefix));
}

boxverdict judgebuildbox(buildwatch* watch, const shownmessagebox& box, HWND dialog,
                         const presssnapshot& before) {
  boxverdict verdict;
  if (box.caption == programtitle)
    verdict = judgequestion(watch, box, dialog);
  else if (box.type != MB_ICONERROR)
    verdict = {"error", "a build's refusal without the error icon"};
  else if (startswith(box.text, openprefix))
    verdict = judgeopenrefusal(watch, box);
  else
    verdict = judgesaverefusal(watch, box, dialog);
  // These two checks hold for every build box, but run only when the box itself passed, so the
  // first fault found is the one reported.
  if (verdict.fault.empty() && box.owner != dialog) verdict.fault = "box not owned by the form";
  if (verdict.fault.empty()) verdict.fault = nothingchanged(dialog, before);
  return verdict;
}

std::string checkbuilds(buildwatch* watch, HWND dialog, bool atidle) {
  std::string fault;
  watch->justsaved.clear();
  char caption[512];
  GetWindowTextA(dialog, caption, sizeof caption);
  // File > New Build: the build open is let go, and the form is new. A save it asked for
  // held the form as it was before.
  const bool renewed = atidle && watch->haskept && watch->openasked.empty() &&
                       std::string(caption) == programtitle;
  // By the time of the idle look a new build has already replaced the form, so a save made on the
  // way is compared with the form as last seen.
  const build saveable = renewed ? watch->lastseen : readformbuild(dialog);
  for (std::size_t i = 0; i < watch->names.size(); ++i) {
    const std::string& name = watch->names[i];
    fileshape shape = shapeof(pathof(*watch, name));
    if (shape.inode == watch->inodes[i]) continue;
    // Updated before the branches below, so each change is dealt with once and not again at the
    // next look.
    watch->inodes[i] = shape.inode;
    // A page written where the operator said, or through a link to the file it points to.
    if (!watch->pageasked.empty()) continue;
    if (shape.inode == 0) {
      fault += name + " is gone\n";
      continue;
    }
    watch->justsaved.push_back(name);
    openoutcome saved = outcomeofopening(pathof(*watch, name));
    if (!saved.readable)
      fault += name + " was saved as no build: " + saved.refusal + "\n";
    else if (saved.read != saveable)
      fault += name + " was saved, but does not hold the form\n";
    watch->haskept = true;
    // Later questions and changes are measured against what the file now holds, even if it was not
    // the form.
    watch->kept = saved.read;
  }
  // The build open is the one saved under the name given; a save through a link changes
  // the file it points to as well, under its own name.
  if (!watch->justsaved.empty()) {
    // If a link and its target both changed, both are in justsaved; the name chosen wins, or the
    // name already open when no dialog was shown. The first changed file is used when neither
    // matches.
    std::string open = watch->justsaved.front();
    for (const std::string& saved : watch->justsaved)
      if (saved == watch->saveasked || (watch->saveasked.empty() && saved == watch->keptname))
        open = saved;
    watch->keptname = open;
  }
  // At a box the command is still running, so its marks must survive for the judging of the box
  // and the idle look.
  if (!atidle) return fault;
  // A refusal would have cleared the name, so one still here means that the program showed no box
  // and claims to have opened the file.
  if (!watch->openasked.empty()) {
    std::string name = watch->openasked;
    watch->openasked.clear();
    openoutcome opened = outcomeofopening(pathof(*watch, name));
    if (!opened.readable)
      fault += name + " was opened with no refusal, though " + opened.refusal + "\n";
    else if (opened.read != readformbuild(dialog))
      fault += name + " was opened, but the form is not its build\n";
    watch->haskept = true;
    watch->kept = opened.read;
    watch->keptname = name;
  }
  if (renewed) {
    // The form is already new, so lastseen stands for what was lost. A Yes that saved has made
    // kept equal to it above, and only a No excuses a difference.
    if (watch->lastseen != watch->kept && !(watch->asked && watch->answer == IDNO))
      fault += "a new build replaced changes to " + watch->keptname + " not let go\n";
    if (readformbuild(dialog) != startbuild())
      fault += "the caption is the program's title, but the form is not a new build\n";
    watch->haskept = false;
    watch->keptname.clear();
  }
  // Cleared only after every check that reads them; an answer given for one command must not
  // excuse the next.
  watch->asked = false;
  watch->answer = 0;
  watch->saveasked.clear();
  watch->pageasked.clear();
  // Becomes the reference for the next command, which may replace the form before it is looked at
  // again.
  watch->lastseen = readformbuild(dialog);
  if (watch->haskept) {
    std::string expected = watch->keptname + " - " + programtitle;
    if (caption != expected)
      fault += "the caption is \"" + std::string(caption) + "\", not \"" + expected + "\"\n";
  }
  return fault;
}
