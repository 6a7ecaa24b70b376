// Where the operator's keys go: a control of the form, the menu, or nowhere.
#include "formsession/sessioncommands.h"
#include "formsession/sessionscript.h"

namespace {

bool threadinfo(GUITHREADINFO* info) {
  *info = {};
  info->cbSize = sizeof *info;
  return GetGUIThreadInfo(GetCurrentThreadId(), info) != FALSE;
}

}  // namespace

bool menuactive() {
  GUITHREADINFO info;
  return threadinfo(&info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

bool showfocus(std::FILE* out) {
  GUITHREADINFO info;
  if (threadinfo(&info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0) {
    std::fputs("focus menu\n", out);
    return true;
  }
  // A control of the form, a label or group box among them (the arrow keys reach those,
  // and 103 and 104 say which kind); the focus on the dialog itself is on none of them.
  HWND focus = GetFocus();
  if (focus == nullptr || GetParent(focus) != addresseddialog())
    std::fputs("focus none\n", out);
  else
    std::fprintf(out, "focus %d\n", GetDlgCtrlID(focus));
  return true;
}
