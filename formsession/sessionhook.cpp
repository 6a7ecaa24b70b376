// formsession on Windows: finds the program's dialog, the dialogs opened over it and its
// message boxes with a WH_CBT hook, since all are made deep inside USER32 where no other
// code of ours runs.
#include "formsession/sessionhook.h"

#include <windows.h>

#include "formsession/sessionscript.h"

namespace {

HHOOK thehook;
std::FILE* output;
int openboxes;
// Marks a box already printed and answered, and a dialog already printed as opened; either
// may be activated more than once.
constexpr const char answered[] = "compcalc.answered";
constexpr const char opened[] = "compcalc.opened";

// The dialog manager's class, shared by the main dialog and every message box.
bool isdialogclass(HWND window) {
  char name[16];
  return GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, "#32770") == 0;
}

// The main dialog is the unowned dialog created with a menu; message boxes have none.
bool ismaindialog(HWND window, const CREATESTRUCTA* create) {
  return create->hwndParent == nullptr && create->hMenu != nullptr && isdialogclass(window);
}

// A message box has its text in static control 0xFFFF; the program's dialogs use no such
// id, so a dialog of the class without it is one of the program's own.
bool ismessagebox(HWND window) {
  return isdialogclass(window) && GetDlgItem(window, 0xFFFF) != nullptr;
}

// A box of the program: owned by the dialog the session addresses, or unowned while there
// is no dialog (the start-up failure).
bool isprogrambox(HWND window) {
  if (!ismessagebox(window)) return false;
  HWND owner = GetWindow(window, GW_OWNER);
  HWND dialog = sessiondialog();
  if (dialog != nullptr && IsWindow(dialog)) return owner == addresseddialog();
  return owner == nullptr;
}

// A dialog of the program opened over the one the session addresses (a Tools dialog),
// told apart from a message box as it is made: the program makes its dialogs from its own
// module's templates, USER32 makes a message box from its own. Noted at once, so that the
// lines that follow address it, however late the system activates it.
bool isopeneddialog(HWND window, const CREATESTRUCTA* create) {
  HWND dialog = sessiondialog();
  return dialog != nullptr && IsWindow(dialog) && create->hwndParent == addresseddialog() &&
         create->hInstance == GetModuleHandleA(nullptr) && isdialogclass(window);
}

// Prints the box's caption and text and answers it with OK, as the operator would. The
// text is the box's static control 0xFFFF; the main dialog's labels use other ids, and
// only boxes get here anyway.
void answerbox(HWND box) {
  static char caption[256];
  static char text[2048];
  GetWindowTextA(box, caption, sizeof caption);
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  printmessagebox(output, caption, text);
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

LRESULT CALLBACK sessionhook(int code, WPARAM wparam, LPARAM lparam) {
  HWND window = reinterpret_cast<HWND>(wparam);
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lparam)->lpcs;
    if (sessiondialog() == nullptr && ismaindialog(window, create)) {
      setsessiondialog(window);
    } else if (isopeneddialog(window, create)) {
      // Its window text is set later in its creation; the caption is the template's.
      SetPropA(window, opened, reinterpret_cast<HANDLE>(1));
      sessiondialogopened(output, window, create->lpszName);
    }
  } else if (code == HCBT_ACTIVATE && isprogrambox(window)) {
    // By its activation the box's dialog procedure has filled in the text.
    if (GetPropA(window, answered) == nullptr) {
      SetPropA(window, answered, reinterpret_cast<HANDLE>(1));
      ++openboxes;
      answerbox(window);
    }
  } else if (code == HCBT_DESTROYWND && GetPropA(window, answered) != nullptr) {
    RemovePropA(window, answered);
    --openboxes;
  } else if (code == HCBT_DESTROYWND && GetPropA(window, opened) != nullptr) {
    RemovePropA(window, opened);
    sessiondialogclosing(output, window);
  }
  return CallNextHookEx(thehook, code, wparam, lparam);
}

}  // namespace

bool installsessionhook(std::FILE* out) {
  output = out;
  thehook = SetWindowsHookExA(WH_CBT, sessionhook, nullptr, GetCurrentThreadId());
  return thehook != nullptr;
}

void removesessionhook() {
  if (thehook != nullptr) UnhookWindowsHookEx(thehook);
  thehook = nullptr;
}

bool messageboxopen() { return openboxes > 0; }
