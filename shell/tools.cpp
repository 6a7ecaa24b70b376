// The Tools menu's commands, each the id of the dialog template it opens.
#include "shell/tools.h"

#include "form/ids.h"
#include "shell/winmain.h"

namespace {

struct tool {
  int command;  // also the template's id
  DLGPROC procedure;
  bool (*opening)(HWND mainform);  // what must succeed first, or nullptr
};
const tool tools[] = {
    {idintaketool, intakeclosingproc, nullptr},
    {idtargettool, targetcompressionproc, nullptr},
    {idaltitudetool, crankingaltitudeproc, nullptr},
    {idcharttool, intakechartproc, openintakechart},
    {idsheettool, buildsheetproc, openbuildsheet},
    {idcomparetool, comparebuildsproc, opencomparebuilds},
    {idmetrictool, metricentryproc, nullptr},
};

}  // namespace

bool opentool(HWND mainform, int command) {
  for (const tool& t : tools) {
    if (t.command != command) continue;
    if (t.opening != nullptr && !t.opening(mainform)) return true;
    // A dialog that cannot be made (-1) leaves the form as it was: there is nothing to say.
    DialogBoxParamA(hInst, MAKEINTRESOURCEA(command), mainform, t.procedure,
                    reinterpret_cast<LPARAM>(mainform));
    return true;
  }
  return false;
}
