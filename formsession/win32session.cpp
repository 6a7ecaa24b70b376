// formsession on Windows: runs the program's own WinMain on the real dialog made by the
// dialog manager from template 102, and carries out one session line per timer tick.
// formsession.exe FILE hands FILE to the program, whose command line it is.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "formsession/sessioncommands.h"
#include "formsession/sessionscript.h"
#include "formsession/sessionhook.h"
#include "shell/winmain.h"

namespace {

HHOOK quithook;
HHOOK movesizehook;
bool movingorsizing;  // between WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE

// A modal loop that reads the quit message posts it again for the loop below it, as the
// system's loops do on Windows; Wine's loop for a window moved or sized from the keyboard
// ends on it without, so the program's own loop would wait on for ever (after Close chosen
// there, or at the end of the input). The session posts it again in its place. The window
// may be gone by then, and with it the thread's note that it is being moved: the loop's
// own start and end messages tell.
LRESULT CALLBACK passquiton(int code, WPARAM removed, LPARAM lparam) {
  const MSG* message = reinterpret_cast<const MSG*>(lparam);
  if (code == HC_ACTION && removed == PM_REMOVE && message->message == WM_QUIT &&
      movingorsizing) {
    movingorsizing = false;
    PostQuitMessage(static_cast<int>(message->wParam));
  }
  return CallNextHookEx(quithook, code, removed, lparam);
}

LRESULT CALLBACK watchmovesize(int code, WPARAM sent, LPARAM lparam) {
  const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && call->message == WM_ENTERSIZEMOVE) movingorsizing = true;
  if (code == HC_ACTION && call->message == WM_EXITSIZEMOVE) movingorsizing = false;
  return CallNextHookEx(movesizehook, code, sent, lparam);
}

UINT_PTR thetimer;
bool runningline;

// A thread timer's tick is dispatched by whichever loop is running: WinMain's, that of a
// Tools dialog, or that of a message box a line has opened. Lines run from the program's
// own loop or a Tools dialog's (a menu line posts its command, so the dialog's loop runs
// after that line, not inside it), never with a box on screen, and only while the dialog
// lives: after command 2 the rest is ignored. Timer ticks come only when the queue holds
// nothing else, so the keys a line posted have been handled by then.
void CALLBACK runnextline(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = sessiondialog();
  // A file dialog that kept its answer (a folder, which it opened) is cancelled even from
  // inside a line: a click that opens one runs the dialog within the line itself.
  if (cancelrefusedfiledialog() || runningline || answerwaitingwindows()) return;
  if (messageboxopen() || dialog == nullptr || !IsWindow(dialog)) return;
  runningline = true;
  bool more = runsessionline(stdin, stdout);
  runningline = false;
  if (!more) {
    // The end of the input ends the program as the quit message does, with nothing printed.
    // A menu active then is left first: its loop, which runs this tick, would keep the
    // quit message from the program's own loop.
    KillTimer(nullptr, thetimer);
    EndMenu();
    PostQuitMessage(0);
  }
}

// The processes the system starts for the session (the desktop's own, under Wine) live on
// a while after it: they get no handle to the session's output, which would keep a reader
// of it waiting for them. The C runtime has its own hold on the output already.
void keepoutputfromchildren() {
  HANDLE nothing =
      CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (nothing == INVALID_HANDLE_VALUE) return;
  SetStdHandle(STD_INPUT_HANDLE, nothing);
  SetStdHandle(STD_OUTPUT_HANDLE, nothing);
  SetStdHandle(STD_ERROR_HANDLE, nothing);
}

// Sessions run side by side under one wineserver, and the clipboard belongs to the window
// station: each session takes a station and desktop of its own, so what one pastes is its
// own. False when the system refuses; the session then shares the usual one.
bool stationofitsown() {
  char name[64];
  wsprintfA(name, "formsession-%lu", GetCurrentProcessId());
  HWINSTA station = CreateWindowStationA(name, 0, WINSTA_ALL_ACCESS, nullptr);
  if (station == nullptr || !SetProcessWindowStation(station)) return false;
  HDESK desktop = CreateDesktopA("session", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  return desktop != nullptr && SetThreadDesktop(desktop);
}

}  // namespace

int main() {
  // Byte for byte the same as on Linux: no CR added to output, none expected in input.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);

  keepoutputfromchildren();
  if (!stationofitsown()) {
    std::fputs("formsession: cannot have a clipboard of its own\n", stderr);
    return 1;
  }
  if (!installsessionhook(stdout)) {
    std::fputs("formsession: cannot watch the program's windows\n", stderr);
    return 1;
  }
  quithook = SetWindowsHookExA(WH_GETMESSAGE, passquiton, nullptr, GetCurrentThreadId());
  movesizehook = SetWindowsHookExA(WH_CALLWNDPROC, watchmovesize, nullptr, GetCurrentThreadId());
  thetimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, runnextline);
  if (thetimer == 0) {
    std::fputs("formsession: cannot start the session timer\n", stderr);
    return 1;
  }
  emptyclipboard();  // every session starts with nothing to paste
  char commandline[] = "";
  int exitcode = WinMain(GetModuleHandleA(nullptr), nullptr, commandline, SW_SHOWDEFAULT);
  KillTimer(nullptr, thetimer);
  if (quithook != nullptr) UnhookWindowsHookEx(quithook);
  if (movesizehook != nullptr) UnhookWindowsHookEx(movesizehook);
  removesessionhook();
  printsessionend(stdout, exitcode);
  return 0;
}
