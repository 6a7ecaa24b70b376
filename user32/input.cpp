// The operator's input as a backend reports it, put on the message queue for the program's
// loop; the texts typed into edits wait here until their message is delivered.
#include <map>

#include "user32/layer.h"

namespace {

struct typedtext {
  HWND edit;
  std::string text;
};

// By serial number, which the message carries: a number, unlike a pointer, is harmless in
// a message that is dropped, copied or delivered twice.
std::map<LPARAM, typedtext> typedtexts;
LPARAM lastserial = 0;

}  // namespace

bool postoperatorinput(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return livewindow(window) && postmessage(window, message, wparam, lparam, true);
}

bool operatortyped(HWND edit, const char* text) {
  if (!isedit(edit)) return false;
  LPARAM serial = ++lastserial;
  if (!postmessage(edit, operatortextmessage, 0, serial, true)) return false;
  typedtexts[serial] = {edit, text ? text : ""};
  return true;
}

bool operatorfocused(HWND control) {
  return livecontrol(control) && postmessage(control, operatorfocusmessage, 0, 0, true);
}

bool operatorleftmenu(HWND dialog) {
  return livedialog(dialog) && postmessage(dialog, operatormenumessage, 0, 0, true);
}

bool taketypedtext(HWND edit, LPARAM serial, std::string* text) {
  auto found = typedtexts.find(serial);
  if (found == typedtexts.end() || found->second.edit != edit) return false;
  *text = std::move(found->second.text);
  typedtexts.erase(found);
  return true;
}

bool typedtextwaiting(HWND edit) {
  for (const auto& waiting : typedtexts)
    if (waiting.second.edit == edit) return true;
  return false;
}

void droptypedtexts(HWND dialog) {
  for (auto at = typedtexts.begin(); at != typedtexts.end();) {
    HWND edit = at->second.edit;
    // Dropped before its dialog is freed, so the edit's record can still be read.
    bool drop = dialog == nullptr || !livecontrol(edit) || edit->parent == dialog;
    at = drop ? typedtexts.erase(at) : std::next(at);
  }
}
