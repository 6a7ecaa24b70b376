// Reading $DISPLAY the way XCB does, so that what it refuses is refused here first.
#include "linux/xdisplayname.h"

namespace {

// A run of at most nine digits, so the number fits an int.
bool readnumber(const std::string& text, int* number) {
  if (text.empty() || text.size() > 9) return false;
  int value = 0;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return false;
    value = value * 10 + (digit - '0');
  }
  *number = value;
  return true;
}

bool knownprotocol(const std::string& protocol) {
  return protocol.empty() || protocol == "unix" || protocol == "tcp" || protocol == "inet" ||
         protocol == "inet6";
}

}  // namespace

xdisplayname parsexdisplayname(const std::string& name) {
  xdisplayname display;
  if (!name.empty() && name[0] == '/') {
    display.socketpath = name;
    display.valid = true;
    return display;
  }
  std::string rest = name;
  const size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    display.protocol = rest.substr(0, slash);
    rest = rest.substr(slash + 1);
  }
  const size_t colon = rest.rfind(':');
  if (colon == std::string::npos || !knownprotocol(display.protocol)) return display;
  display.host = rest.substr(0, colon);
  // "host::0" is DECnet, which Linux's X libraries do not speak.
  if (!display.host.empty() && display.host.back() == ':') return display;
  // An IPv6 address may come in brackets.
  if (display.host.size() > 2 && display.host.front() == '[' && display.host.back() == ']') {
    display.host = display.host.substr(1, display.host.size() - 2);
  }
  std::string number = rest.substr(colon + 1);
  const size_t dot = number.find('.');
  int screen = 0;
  if (dot != std::string::npos) {
    if (!readnumber(number.substr(dot + 1), &screen)) return display;
    number = number.substr(0, dot);
  }
  display.valid = readnumber(number, &display.number);
  return display;
}

bool islocalxdisplay(const xdisplayname& display) {
  if (display.protocol == "unix") return true;
  return display.protocol.empty() && (display.host.empty() || display.host == "unix");
}
