// A dialog procedure for tests that records every message it receives and acts on none,
// so a test can see which messages the layer delivered and in what order.
#pragma once
#include <ostream>
#include <vector>

#include "platform.h"

struct deliveredmessage {
  UINT message;
  int id;            // WM_COMMAND: the command id (low word); otherwise the low word too
  int notification;  // WM_COMMAND: the high word
  LPARAM lparam;
  friend bool operator==(const deliveredmessage& a, const deliveredmessage& b) {
    return a.message == b.message && a.id == b.id && a.notification == b.notification &&
           a.lparam == b.lparam;
  }
  friend std::ostream& operator<<(std::ostream& out, const deliveredmessage& m) {
    return out << "{message 0x" << std::hex << m.message << std::dec << ", id " << m.id
               << ", code 0x" << std::hex << m.notification << std::dec << ", lparam " << m.lparam
               << "}";
  }
};

inline std::vector<deliveredmessage> delivered;

inline INT_PTR CALLBACK recordingprocedure(HWND, UINT message, WPARAM wparam, LPARAM lparam) {
  delivered.push_back({message, LOWORD(wparam), HIWORD(wparam), lparam});
  return FALSE;
}

inline deliveredmessage commandfrom(int id, int notification, HWND control) {
  return {WM_COMMAND, id, notification, reinterpret_cast<LPARAM>(control)};
}

inline std::vector<deliveredmessage> deliveredcommands() {
  std::vector<deliveredmessage> commands;
  for (const deliveredmessage& m : delivered)
    if (m.message == WM_COMMAND) commands.push_back(m);
  return commands;
}
