// Which display Qt would open, and a connection to it. Qt takes the first platform of
// QT_QPA_PLATFORM that starts; with none named, X when DISPLAY is set, else Wayland.
#include "linux/displaycheck.h"

#include <cstdlib>
#include <vector>

#include "linux/socketprobe.h"
#include "linux/xdisplayname.h"

namespace {

// Decides whether a display server can be connected to before Qt is started. Settings come from
// the environment or from the caller; the platform list is split and its entries are tried in
// order, and the first that passes ends the search. X and Wayland entries lead to socket
// connections, other platforms pass untested. With no platform listed, X is tried before Wayland,
// and only where its variable is set. A failed try leaves its reason in a string, and the reasons
// are joined for the caller when nothing passes.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A value from the environment as a message may show it: quoted, at most 40 characters,
// anything unprintable as '?'.
std::string shown(const std::string& value) {
  std::string text = "\"";
  for (size_t i = 0; i < value.size() && i < 40; ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    text += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  if (value.size() > 40) text += "...";
  return text + "\"";
}

bool xdisplayanswers(const displaysettings& settings, std::string* why) {
  if (settings.display.empty()) {
    *why = "DISPLAY is not set";
    return false;
  }
  const xdisplayname name = parsexdisplayname(settings.display);
  if (!name.valid) {
    *why = "DISPLAY=" + shown(settings.display) + " is not an X display name (such as :0)";
    return false;
  }
  const int timeout = settings.timeoutms;
  // A display given as a socket path has no number to work from, so that one socket decides.
  if (!name.socketpath.empty()) {
    if (unixsocketanswers(name.socketpath, false, timeout)) return true;
    *why = "no X server answers at " + shown(name.socketpath);
    return false;
  }
  // Display :10 means port 6010. The parser stops at nine digits, so the sum fits an int, and
  // tcpportanswers refuses a port above 65535.
  const int port = 6000 + name.number;
  const std::string number = std::to_string(name.number);
  if (islocalxdisplay(name)) {
    const std::string socket = settings.x11socketdir + "/X" + number;
    // The abstract socket is tried first, then the file of the same name; either one is enough.
    if (unixsocketanswers(socket, true, timeout) || unixsocketanswers(socket, false, timeout)) {
      return true;
    }
    // XCB goes on to TCP only for a name with neither host nor protocol.
    const bool tcp = settings.x11localtcp && name.host.empty() && name.protocol.empty();
    if (tcp && tcpportanswers("localhost", port, "", timeout)) return true;
    *why = "no X server answers on display :" + number + " (" + socket +
           (tcp ? ", localhost port " + std::to_string(port) : std::string()) + ")";
    return false;
  }
  // The host can still be empty here when a protocol was named: "tcp/:1" goes to localhost port
  // 6001.
  const std::string host = name.host.empty() ? "localhost" : name.host;
  // "tcp" leaves the address family open, while "inet" and "inet6" restrict it.
  if (tcpportanswers(host, port, name.protocol == "tcp" ? "" : name.protocol, timeout)) {
    return true;
  }
  *why = "no X server answers at " + shown(host) + " port " + std::to_string(port);
  return false;
}

bool waylandanswers(const displaysettings& settings, std::string* why) {
  // libwayland's own default name.
  const std::string name = settings.waylanddisplay.empty() ? "wayland-0" : settings.waylanddisplay;
  std::string path = name;
  // The default above keeps name from being empty, so its first character can be read. An absolute
  // path needs no runtime directory.
  if (name[0] != '/') {
    if (settings.runtimedir.empty()) {
      *why = "XDG_RUNTIME_DIR is not set, where the Wayland socket " + shown(name) + " would be";
      return false;
    }
    path = settings.runtimedir + "/" + name;
  }
  if (unixsocketanswers(path, false, settings.timeoutms)) return true;
  *why = "no Wayland compositor answers at " + shown(path);
  return false;
}

// The platform names of QT_QPA_PLATFORM, each without its options (after ':').
std::vector<std::string> platformsof(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  // The last entry sets start to size + 1, which ends the loop. An empty list gives one empty
  // entry, which is dropped, so the result is empty.
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(start, end - start);
    // Without a ':' find gives npos, and substr then keeps the whole entry.
    const std::string name = entry.substr(0, entry.find(':'));
    if (!name.empty()) names.push_back(name);
    start = end + 1;
  }
  return names;
}

bool platformanswers(const std::string& platform, const displaysettings& settings,
                     std::string* why) {
  if (platform == "xcb") return xdisplayanswers(settings, why);
  // A prefix test, so "wayland-egl" counts as well as "wayland".
  if (platform.rfind("wayland", 0) == 0) return waylandanswers(settings, why);
  return true;  // offscreen and minimal need no display; the rest Qt judges itself
}

// Reasons joined in one line.
void addreason(std::string* reasons, const std::string& reason) {
  if (!reasons->empty()) *reasons += "; ";
  *reasons += reason;
}

}  // namespace

displaysettings displaysettingsfromenvironment() {
  displaysettings settings;
  settings.display = environment("DISPLAY");
  settings.waylanddisplay = environment("WAYLAND_DISPLAY");
  settings.platform = environment("QT_QPA_PLATFORM");
  settings.runtimedir = environment("XDG_RUNTIME_DIR");
  return settings;
}

bool displayreachable(const displaysettings& settings, std::string* why) {
  std::string reasons;
  std::string reason;
  const std::vector<std::string> platforms = platformsof(settings.platform);
  for (const std::string& platform : platforms) {
    if (platformanswers(platform, settings, &reason)) return true;
    addreason(&reasons, "QT_QPA_PLATFORM " + platform + ": " + reason);
  }
  // A list such as ";" names no platform and also comes here. Once a platform is named, DISPLAY
  // and WAYLAND_DISPLAY are not tried on their own.
  if (platforms.empty()) {
    if (settings.display.empty() && settings.waylanddisplay.empty()) {
      reasons = "none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set";
    } else {
      if (!settings.display.empty()) {
        if (xdisplayanswers(settings, &reason)) return true;
        addreason(&reasons, reason);
      }
      if (!settings.waylanddisplay.empty()) {
        if (waylandanswers(settings, &reason)) return true;
        addreason(&reasons, reason);
      }
    }
  }
  // Written only on failure; a success returns earlier and leaves the caller's string untouched.
  if (why != nullptr) *why = reasons;
  return false;
}

bool displayreachable(std::string* why) {
  return displayreachable(displaysettingsfromenvironment(), why);
}
