// formsession on Windows: finds the program's dialog and catches its message boxes with a
// WH_CBT hook, since both are made deep inside USER32 where no other code of ours runs.
#include "formsession/sessionhook.h"

#include <windows.h>

#include "formsession/sessionscript.h"

namespace {

HHOOK thehook;
std::FILE* output;
int openboxes;
// Marks a box already printed and answered; a box may be activated more than once.
constexpr const char answered[] = "compcalc.answered";

// The dialog manager's class, shared by the main dialog and every message box.
bool isdialogclass(HWND window) {
  char name[16];
  return GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, "#32770") == 0;
}

// The main dialog is the unowned dialog created with a menu; message boxes have none.
bool ismaindialog(HWND window, const CREATESTRUCTA* create) {
  return create->hwndParent == nullptr && create->hMenu != nullptr && isdialogclass(window);
}

// A box of the program: owned by its dialog, or unowned while there is no dialog (the
// start-up failure). The hook sees the main dialog activated too, which is no box.
bool isprogrambox(HWND window) {
  HWND dialog = sessiondialog();
  if (window == dialog || !isdialogclass(window)) return false;
  HWND owner = GetWindow(window, GW_OWNER);
  if (dialog != nullptr && IsWindow(dialog)) return owner == dialog;
  return owner == nullptr;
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
  if (code == HCBT_CREATEWND && sessiondialog() == nullptr) {
    const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lparam)->lpcs;
    if (ismaindialog(window, create)) setsessiondialog(window);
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
