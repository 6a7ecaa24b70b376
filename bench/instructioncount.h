// Instructions a program runs until its first painted window, counted by Valgrind's
// callgrind: one slow start, beside the timed ones, that the machine's load cannot sway.
#pragma once
#include <X11/Xlib.h>

#include <string>

// Starts the program under callgrind, has it dump its count once its window shows painted
// content, then kills it. Returns the count over all its threads, or -1 and the problem
// (no valgrind, no window in time) in problem.
long long instructionstopaint(Display* display, const std::string& program, int timeoutms,
                              std::string* problem);
