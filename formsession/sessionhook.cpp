// formsession on Windows: finds the program's dialog, the dialogs opened over it, its
// message boxes and its file dialogs with a WH_CBT hook, since all are made deep inside
// USER32 and COMDLG32 where no other code of ours runs. A box with one button is answered
// at once; a box with a choice and a file dialog take their answers from the session lines
// that follow, read right here while the program waits in its call, as the in-memory
// runner reads them.
#include "formsession/sessionhook.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formsession/filedialogwatch.h"
#include "formsession/sessionscript.h"

namespace {

HHOOK thehook;
std::FILE* output;
int openboxes;
HWND filedialog;          // the program's file dialog while it is on screen
bool filedialoganswered;  // a name was typed into it and OK pressed
// Boxes and dialogs made but not yet answered: answered when activated, or else at the
// next session tick inside their own loop, should the system not activate them (another
// program holding the foreground, say).
std::vector<HWND> waiting;
// Marks a box or file dialog already printed and answered, and a dialog already printed as
// opened; either may be activated more than once.
constexpr const char answered[] = "compcalc.answered";
constexpr const char opened[] = "compcalc.opened";

// The dialog manager's class, shared by the main dialog, message boxes and file dialogs.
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

// The program's file dialog: while the program is in its call for one (filedialogwatch.h),
// the dialog of the class, no message box, that is owned by the dialog the session
// addresses.
bool isprogramfiledialog(HWND window) {
  return filedialog == nullptr && pendingfiledialog() != filedialogkind::none &&
         isdialogclass(window) && !ismessagebox(window) &&
         GetWindow(window, GW_OWNER) == addresseddialog();
}

// The system's own question while a file dialog takes its name, such as whether to
// replace a file.
bool isfiledialogquestion(HWND window) {
  return filedialog != nullptr && window != filedialog && ismessagebox(window);
}

bool isours(HWND window) {
  return isprogrambox(window) || isprogramfiledialog(window) || isfiledialogquestion(window);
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

// The box's buttons as the operator sees them, left to right.
std::vector<int> boxbuttons(HWND box) {
  std::vector<std::pair<LONG, int>> found;
  for (int id : {IDOK, IDCANCEL, 3, 4, 5, IDYES, IDNO}) {
    HWND button = GetDlgItem(box, id);
    RECT place;
    // The box may not be on screen yet: its own style says whether a button is shown.
    bool shown = button != nullptr && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown && GetWindowRect(button, &place)) found.emplace_back(place.left, id);
  }
  std::sort(found.begin(), found.end());
  std::vector<int> buttons;
  for (const auto& button : found) buttons.push_back(button.second);
  return buttons;
}

void press(HWND window, int button) {
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

// Prints the box's caption and text, as the operator reads them: the text is the box's
// static control 0xFFFF; the main dialog's labels use other ids. One button is pressed at
// once; for a choice the session's answer is read, and at the end of the input the box is
// left as Escape leaves it.
void answerbox(HWND box) {
  static char caption[256];
  static char text[2048];
  GetWindowTextA(box, caption, sizeof caption);
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  printmessagebox(output, caption, text);
  std::vector<int> buttons = boxbuttons(box);
  if (buttons.size() <= 1) {
    press(box, buttons.empty() ? IDOK : buttons[0]);
    return;
  }
  int answer = answermessagebox(stdin, output, buttons.data(), static_cast<int>(buttons.size()));
  if (answer == 0)
    answer = std::count(buttons.begin(), buttons.end(), IDCANCEL) ? IDCANCEL : buttons[0];
  press(box, answer);
}

// The file name field: the explorer-style dialog's combo box, else the older edit.
HWND filenamefield(HWND dialog) {
  constexpr int combo = 0x047C, edit = 0x0480;  // cmb13 and edt1, as documented
  for (int id : {combo, edit})
    if (HWND field = GetDlgItem(dialog, id)) return field;
  return nullptr;
}

// The session's answer typed into the dialog as the operator types it: the script's
// UTF-8, with the forward slashes that scripts share with Linux written as backslashes.
void typefilename(HWND dialog) {
  filedialog = dialog;
  std::string path;
  if (!answerfiledialog(stdin, output, pendingfiledialog() == filedialogkind::save, &path)) {
    press(dialog, IDCANCEL);
    return;
  }
  int size = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
  std::wstring wide(size > 0 ? size : 1, L'\0');
  if (size > 0) MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, &wide[0], size);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  // The dialog starts in a folder of its own choosing (the last one used, say), so a name
  // relative to the session's working folder is written out in full, as the in-memory
  // runner opens it from there.
  WCHAR full[MAX_PATH * 4];
  DWORD length = GetFullPathNameW(wide.c_str(), MAX_PATH * 4, full, nullptr);
  SetWindowTextW(filenamefield(dialog), length > 0 && length < MAX_PATH * 4 ? full : wide.c_str());
  filedialoganswered = true;
  press(dialog, IDOK);
}

// The operator's "file PATH" meant that file: the system's question is answered Yes (or
// with its one button).
void answerquestion(HWND box) {
  press(box, GetDlgItem(box, IDYES) != nullptr ? IDYES : IDOK);
}

// Wine puts entries of its own at the end of every window menu, after Close (its About
// box); the window menu Windows gives ends at Close, and so does the session's.
void endwindowmenuatclose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (menu == nullptr) return;
  int close = -1;
  for (int at = 0; at < GetMenuItemCount(menu); ++at)
    if (GetMenuItemID(menu, at) == SC_CLOSE) close = at;
  if (close < 0) return;
  while (GetMenuItemCount(menu) > close + 1) DeleteMenu(menu, close + 1, MF_BYPOSITION);
}

void forget(HWND window) {
  waiting.erase(std::remove(waiting.begin(), waiting.end(), window), waiting.end());
}

void answerwindow(HWND window) {
  forget(window);
  SetPropA(window, answered, reinterpret_cast<HANDLE>(1));
  ++openboxes;
  if (isprogramfiledialog(window))
    typefilename(window);
  else if (isfiledialogquestion(window))
    answerquestion(window);
  else
    answerbox(window);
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
    } else if ((create->style & WS_CHILD) == 0 && isdialogclass(window)) {
      waiting.push_back(window);
    }
  } else if (code == HCBT_ACTIVATE) {
    // By its activation the window's dialog procedure has filled it in.
    if (window == sessiondialog() || GetPropA(window, opened) != nullptr)
      endwindowmenuatclose(window);
    if (GetPropA(window, answered) == nullptr && isours(window)) answerwindow(window);
  } else if (code == HCBT_DESTROYWND) {
    forget(window);
    if (GetPropA(window, answered) != nullptr) {
      RemovePropA(window, answered);
      --openboxes;
      if (window == filedialog) {
        filedialog = nullptr;
        filedialoganswered = false;
      }
    } else if (GetPropA(window, opened) != nullptr) {
      RemovePropA(window, opened);
      sessiondialogclosing(output, window);
    }
  }
  return CallNextHookEx(thehook, code, wparam, lparam);
}

}  // namespace

bool installsessionhook(std::FILE* out) {
  output = out;
  thehook = SetWindowsHookExA(WH_CBT, sessionhook, nullptr, GetCurrentThreadId());
  return thehook != nullptr && watchfiledialogs();
}

void removesessionhook() {
  if (thehook != nullptr) UnhookWindowsHookEx(thehook);
  thehook = nullptr;
}

bool messageboxopen() {
  return openboxes > 0;
}

bool answerwaitingwindows() {
  HWND ready = nullptr;
  for (HWND window : waiting) {
    // Shown means made and filled in: the window's own loop is running.
    if (IsWindow(window) && IsWindowVisible(window) && GetPropA(window, answered) == nullptr &&
        isours(window)) {
      ready = window;
      break;
    }
  }
  if (ready == nullptr) return false;
  answerwindow(ready);
  return true;
}

bool cancelrefusedfiledialog() {
  // Only the dialog itself is open: it took the name and is still there.
  if (filedialog == nullptr || !filedialoganswered || openboxes > 1) return false;
  std::fputs("formsession: the file dialog did not take the name; cancelled\n", stderr);
  filedialoganswered = false;
  press(filedialog, IDCANCEL);
  return true;
}
