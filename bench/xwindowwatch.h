// Watching an X display from outside a program: when its first top-level window is
// mapped, and when that window shows painted content.
#pragma once
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>

using steadytime = std::chrono::steady_clock::time_point;

// Asks the display for the map events of every top-level window (SubstructureNotify on
// the root window). Call once, before any program under watch starts.
void watchtoplevels(Display* display);

// The root window's colour, read where no window stands (its top-left pixel); an
// unpainted window shows it, since Qt gives its windows no background of their own.
unsigned long rootcolour(Display* display);

// Waits until a top-level window of process pid (by its _NET_WM_PID; a window without one
// counts as the program's) is mapped. Override-redirect windows such as tooltips are
// skipped. Returns None when the deadline passes first.
Window waitformappedwindow(Display* display, pid_t pid, steadytime deadline);

// Whether any pixel of the window differs from the root's colour, that is, the program
// has put its first frame there. An empty Qt window paints one uniform colour, so content
// that is merely uniform does not count as unpainted.
bool windowpainted(Display* display, Window window, unsigned long unpainted);

// Throws away every event queued so far, so the next program starts from a clean queue.
void discardevents(Display* display);
