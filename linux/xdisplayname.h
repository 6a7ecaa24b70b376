// An X display name as Xlib and XCB read $DISPLAY: [protocol/][host]:number[.screen], or
// the path of a socket.
#pragma once
#include <string>

struct xdisplayname {
  bool valid = false;
  std::string socketpath;  // set when the name is a socket's path
  std::string protocol;    // "", "unix", "tcp", "inet" or "inet6"
  std::string host;        // "" or "unix" for this machine
  int number = 0;
};

// Reads a name; valid is false for anything that names no display ("nonsense", ":",
// "host::0" of DECnet, a protocol other than the four).
xdisplayname parsexdisplayname(const std::string& name);

// Whether the display is on this machine, reached by UNIX socket first.
bool islocalxdisplay(const xdisplayname& display);
