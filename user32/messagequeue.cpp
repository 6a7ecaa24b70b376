// The message queue of the program's one thread: posted messages in order, then the quit
// message, the key state the operator's key messages leave as they are read, and the
// backend's wait for the operator when nothing is pending.
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>

#include "user32/layer.h"

namespace {

struct queuedmessage {
  MSG message;
  bool input;  // the operator's, from a backend: moves the key state when read
};

std::deque<queuedmessage> queue;
// PostQuitMessage only raises a flag: the quit message comes once the posted messages
// before it have been read, as on Win32.
bool quitpending = false;
int quitcode = 0;
// The key state as of the last key message of input that was read: the high bit for a key
// held down, the low bit toggled at each press. Win32 keeps it the same way, which is why
// posting key messages cannot fake a held Shift; SetKeyboardState can.
std::array<BYTE, 256> keystate{};

MSG makemessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG m{};
  m.hwnd = window;
  m.message = message;
  m.wParam = wparam;
  m.lParam = lparam;
  return m;
}

void readkeystate(const queuedmessage& read) {
  const MSG& m = read.message;
  if (!read.input || m.wParam >= keystate.size()) return;
  BYTE& key = keystate[m.wParam];
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN)
    key = static_cast<BYTE>((key ^ 0x01) | 0x80);
  if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) key = static_cast<BYTE>(key & ~0x80);
}

// The next message, or the quit message once the queue is empty; false when neither.
bool takemessage(MSG* message, bool remove) {
  if (!queue.empty()) {
    *message = queue.front().message;
    if (remove) {
      readkeystate(queue.front());
      queue.pop_front();
    }
    return true;
  }
  if (!quitpending) return false;
  *message = makemessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitcode), 0);
  if (remove) quitpending = false;
  return true;
}

}  // namespace

void clearmessagequeue() {
  queue.clear();
  quitpending = false;
  quitcode = 0;
  keystate.fill(0);
  droptypedtexts(nullptr);
}

void dropqueuedmessages(HWND dialog) {
  queue.erase(std::remove_if(queue.begin(), queue.end(),
                             [dialog](const queuedmessage& q) {
                               HWND window = q.message.hwnd;
                               return window == dialog ||
                                      (livecontrol(window) && window->parent == dialog);
                             }),
              queue.end());
  droptypedtexts(dialog);
}

bool postmessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool input) {
  if (window && !livewindow(window)) return false;  // nullptr posts to the thread itself
  queue.push_back({makemessage(window, message, wparam, lparam), input});
  return true;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return postmessage(window, message, wparam, lparam, false) ? TRUE : FALSE;
}

void PostQuitMessage(int exitcode) {
  quitpending = true;
  quitcode = exitcode;
}

bool inputwaiting() {
  return !queue.empty() || quitpending;
}

// Departs from Win32 (user32/README.md): no window or range filter, and the loop ends once
// no more input will come.
BOOL GetMessageA(MSG* message, HWND, UINT, UINT) {
  if (!message) return -1;
  for (;;) {
    if (takemessage(message, true)) return message->message == WM_QUIT ? FALSE : TRUE;
    dialogbackend* backend = currentdialogbackend();
    // As on Win32, a paint comes once nothing is posted: one window at a time, each until
    // its procedure has painted it.
    HWND invalid = backend && !backend->paintsitself() ? windowtopaint() : nullptr;
    if (invalid) {
      *message = makemessage(invalid, WM_PAINT, 0, 0);
      return TRUE;
    }
    if (!backend || !backend->waitforinput()) {
      // No more input will come: end the loop as the quit message with code 0 would.
      *message = makemessage(nullptr, WM_QUIT, 0, 0);
      return FALSE;
    }
  }
}

// Never waits: what the operator does meanwhile is posted by the backend's own events.
// Departs from Win32 (user32/README.md): no filter, and never a WM_PAINT.
BOOL PeekMessageA(MSG* message, HWND, UINT, UINT, UINT remove) {
  if (!message) return FALSE;
  return takemessage(message, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

void postmessagefirst(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (window && !livewindow(window)) return;
  queue.push_front({makemessage(window, message, wparam, lparam), false});
}

SHORT GetKeyState(int key) {
  if (key < 0 || static_cast<size_t>(key) >= keystate.size()) return 0;
  BYTE state = keystate[static_cast<size_t>(key)];
  // The high bit for a key held down (a negative result), the low bit for a toggled one.
  return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

BOOL GetKeyboardState(BYTE* state) {
  if (!state) return FALSE;
  std::memcpy(state, keystate.data(), keystate.size());
  return TRUE;
}

BOOL SetKeyboardState(BYTE* state) {
  if (!state) return FALSE;
  std::memcpy(keystate.data(), state, keystate.size());
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
  if (!message) return 0;
  return callwindowprocedure(message->hwnd, message->message, message->wParam, message->lParam);
}
