// The message queue of the program's one thread: posted messages in order, then the quit
// message, and the backend's wait for the operator when nothing is pending.
#include <algorithm>
#include <deque>

#include "user32/layer.h"

namespace {

std::deque<MSG> queue;
// PostQuitMessage only raises a flag: the quit message comes once the posted messages
// before it have been read, as on Win32.
bool quitpending = false;
int quitcode = 0;

MSG makemessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG m{};
  m.hwnd = window;
  m.message = message;
  m.wParam = wparam;
  m.lParam = lparam;
  return m;
}

}  // namespace

void clearmessagequeue() {
  queue.clear();
  quitpending = false;
  quitcode = 0;
}

void dropqueuedmessages(HWND dialog) {
  queue.erase(std::remove_if(queue.begin(), queue.end(),
                             [dialog](const MSG& m) {
                               return m.hwnd == dialog ||
                                      (livecontrol(m.hwnd) && m.hwnd->parent == dialog);
                             }),
              queue.end());
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (window && !livewindow(window)) return FALSE;  // nullptr posts to the thread itself
  queue.push_back(makemessage(window, message, wparam, lparam));
  return TRUE;
}

void PostQuitMessage(int exitcode) {
  quitpending = true;
  quitcode = exitcode;
}

BOOL GetMessageA(MSG* message, HWND, UINT, UINT) {
  if (!message) return -1;
  for (;;) {
    if (!queue.empty()) {
      *message = queue.front();
      queue.pop_front();
      return message->message == WM_QUIT ? FALSE : TRUE;
    }
    if (quitpending) {
      quitpending = false;
      *message = makemessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitcode), 0);
      return FALSE;
    }
    dialogbackend* backend = currentdialogbackend();
    if (!backend || !backend->waitforinput()) {
      // No more input will come: end the loop as the quit message with code 0 would.
      *message = makemessage(nullptr, WM_QUIT, 0, 0);
      return FALSE;
    }
  }
}

// Keys reach the dialog manager as WM_KEYDOWN; no character messages are made from them.
BOOL TranslateMessage(const MSG*) {
  return FALSE;
}

LRESULT DispatchMessageA(const MSG* message) {
  if (!message || !livedialog(message->hwnd)) return 0;  // our controls handle no messages
  HWND dialog = message->hwnd;
  if (isclosemessage(message->message, message->wParam))
    closedialog(dialog, message->message, message->wParam, message->lParam);
  else
    sendtoprocedure(dialog, message->message, message->wParam, message->lParam);
  return 0;
}
