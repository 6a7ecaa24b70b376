// Xlib calls of the start-up benchmark; no extension is needed beyond the core protocol.
#include "bench/xwindowwatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdint>
#include <cstring>

namespace {
// A window may vanish or move off screen while it is polled; the request then fails, and
// Xlib's default handler would end the benchmark.
int ignoreerror(Display*, XErrorEvent*) {
  return 0;
}
}  // namespace

void watchtoplevels(Display* display) {
  XSetErrorHandler(ignoreerror);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
}

unsigned long rootcolour(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  unsigned long colour = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return colour;
}

namespace {
// The process id a client put on its window, or 0 when it put none.
pid_t windowpid(Display* display, Window window) {
  Atom property = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr) {
    // Xlib hands 32-bit items back as longs.
    if (format == 32 && count == 1) pid = static_cast<pid_t>(*reinterpret_cast<long*>(data));
    XFree(data);
  }
  return pid;
}

bool waitforevent(Display* display, steadytime deadline) {
  if (XPending(display) > 0) return true;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, static_cast<int>(left.count()) + 1);
  return XPending(display) > 0;
}
}  // namespace

Window waitformappedwindow(Display* display, pid_t pid, steadytime deadline) {
  while (std::chrono::steady_clock::now() < deadline) {
    if (!waitforevent(display, deadline)) continue;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    pid_t owner = windowpid(display, event.xmap.window);
    if (owner == 0 || owner == pid) return event.xmap.window;
  }
  return None;
}

namespace {
bool anypixeldiffers(const XImage* image, unsigned long colour) {
  // Only the colour bits count: a 24-bit pixel stored in 32 bits has a byte of padding.
  const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
  for (int y = 0; y < image->height; ++y) {
    const char* row = image->data + static_cast<long>(y) * image->bytes_per_line;
    for (int x = 0; x < image->width; ++x) {
      unsigned long pixel;
      if (image->bits_per_pixel == 32) {  // read directly: XGetPixel per pixel is slow
        std::uint32_t stored;
        std::memcpy(&stored, row + 4 * x, sizeof stored);
        pixel = stored;
      } else {
        pixel = XGetPixel(const_cast<XImage*>(image), x, y);
      }
      if ((pixel & mask) != (colour & mask)) return true;
    }
  }
  return false;
}
}  // namespace

bool windowpainted(Display* display, Window window, unsigned long unpainted) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool painted = anypixeldiffers(image, unpainted);
  XDestroyImage(image);
  return painted;
}

void discardevents(Display* display) {
  XSync(display, True);
}
