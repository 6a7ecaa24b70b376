// Whether the display the environment names can be reached, asked before Qt starts: Qt
// ends the program with a page about platform plugins when its display does not answer.
#pragma once
#include <string>

// Where the program looks for its display. displaysettingsfromenvironment() reads these
// from the environment; anything else (a test) can point them elsewhere.
struct displaysettings {
  std::string display;         // $DISPLAY, an X display
  std::string waylanddisplay;  // $WAYLAND_DISPLAY, a socket's name or path
  std::string platform;        // $QT_QPA_PLATFORM, Qt's platforms to try, ';' between
  std::string runtimedir;      // $XDG_RUNTIME_DIR, where Wayland sockets are
  std::string x11socketdir = "/tmp/.X11-unix";  // where local X servers listen
  bool x11localtcp = true;     // a local X display is also tried on localhost, as XCB does
  int timeoutms = 2000;        // for each connection tried
};

displaysettings displaysettingsfromenvironment();

// True when a display server answers where the settings point, or the platform needs no
// display (offscreen, minimal) or is one this check does not judge (eglfs, vnc, ...).
// Otherwise false, and why (if not null) tells what was tried, in one line. The server is
// only connected to: an X server that then refuses the program's credentials passes.
bool displayreachable(const displaysettings& settings, std::string* why);

// The same for the program's own environment.
bool displayreachable(std::string* why);
