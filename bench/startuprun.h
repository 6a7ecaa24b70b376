// One timed start of a program under the X display: from exec to its first mapped and
// first painted window, and its processor time and peak resident memory at that moment.
#pragma once
#include <X11/Xlib.h>

#include <sys/types.h>

#include <string>

#include "bench/xwindowwatch.h"

struct startupsample {
  bool ok = false;
  std::string problem;  // why the run gave no figures
  double mapms = 0;     // exec to the window's map
  double paintms = 0;   // exec to its first painted content
  double cpums = 0;     // processor time of its threads when the content was seen
  long peakkib = 0;     // VmHWM when the content was seen
};

// Starts the program (no arguments), watches for its window, then kills it. Gives up after
// timeoutms.
startupsample timestartup(Display* display, const std::string& program, int timeoutms);

// Polls the window until it shows painted content (differs from unpainted, the root's
// colour); false when the deadline passes first.
bool waitforpaint(Display* display, Window window, unsigned long unpainted, steadytime deadline);

// Kills the process and reaps it.
void endprocess(pid_t pid);
