// Cold starts of the real window: the program started again and again on the X display in
// $DISPLAY, its own file put out of the page cache before each start as after a boot, and
// every start that ends before its window maps counted, with what it said. The program
// under test must show its window and wait; each start is ended once its window maps.
// With --alone the harness keeps no connection of its own to the server while the program
// starts, so the program is the server's only client, as on an Xvfb of its own: it looks
// for the window once the program has run for the settling time (default 3000 ms).
// Usage: coldstarts [--starts N] [--alone] [--settle MS] PROGRAM
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "bench/xwindowwatch.h"

extern char** environ;

namespace {
constexpr int timeoutms = 20000;

// Takes the file's pages out of the page cache, so the next start reads it from disk.
bool evict(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool done = posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  close(fd);
  return done;
}

struct start {
  pid_t pid = 0;
  int errors = -1;  // the read end of the program's standard error
};

start launch(const std::string& program) {
  start started;
  int pipeends[2];
  if (pipe2(pipeends, O_CLOEXEC) != 0) return started;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeends[1], 2);
  char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  if (posix_spawn(&started.pid, program.c_str(), &actions, nullptr, arguments, environ) != 0) {
    started.pid = 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeends[1]);
  started.errors = pipeends[0];
  return started;
}

// What the program wrote to standard error, at most a few lines' worth; it has ended.
std::string firstlineof(int fd) {
  char buffer[512];
  std::string text;
  ssize_t got;
  while (text.size() < 4096 && (got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  // The line that says why: Qt's last words before it aborts, else the first.
  size_t at = text.find("could not connect");
  if (at == std::string::npos) at = 0;
  const size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', begin) - begin);
}

std::string howended(int status) {
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

// Whether the process has ended; its status then in *status.
bool ended(pid_t pid, int* status) {
  return waitpid(pid, status, WNOHANG) == pid;
}

// A mapped top-level window of the process, found by walking the root's children.
bool hasmappedwindow(Display* display, pid_t pid) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return false;
  }
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable || attributes.override_redirect) {
      continue;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], property, 0, 1, False, XA_CARDINAL, &type,
                           &format, &items, &remaining, &data) == Success && data != nullptr) {
      found = format == 32 && items == 1 && *reinterpret_cast<long*>(data) == pid;
      XFree(data);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

enum class outcome { shown, ended, slow };

// Watching with a connection held throughout: the window's map event ends the wait.
outcome watchheld(Display* display, const start& started, int* status) {
  const steadytime deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutms);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ended(started.pid, status)) return outcome::ended;
    const steadytime soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    if (waitformappedwindow(display, started.pid, soon) != None) return outcome::shown;
  }
  return outcome::slow;
}

// Watching with no connection while the program starts: its end, or the settling time.
outcome watchalone(const start& started, int settlems, int* status) {
  const steadytime settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(settlems);
  while (std::chrono::steady_clock::now() < settled) {
    if (ended(started.pid, status)) return outcome::ended;
    usleep(10000);
  }
  Display* display = XOpenDisplay(nullptr);
  const bool shown = display != nullptr && hasmappedwindow(display, started.pid);
  if (display != nullptr) XCloseDisplay(display);
  if (ended(started.pid, status)) return outcome::ended;
  return shown ? outcome::shown : outcome::slow;
}

void stop(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}
}  // namespace

int main(int argc, char** argv) {
  int starts = 200;
  int settlems = 3000;
  bool alone = false;
  int first = 1;
  for (;;) {
    if (first + 1 < argc && std::strcmp(argv[first], "--starts") == 0) {
      starts = std::max(1, std::atoi(argv[first + 1]));
      first += 2;
    } else if (first + 1 < argc && std::strcmp(argv[first], "--settle") == 0) {
      settlems = std::max(1, std::atoi(argv[first + 1]));
      first += 2;
    } else if (first < argc && std::strcmp(argv[first], "--alone") == 0) {
      alone = true;
      first += 1;
    } else {
      break;
    }
  }
  if (argc - first != 1) {
    std::fprintf(stderr, "usage: coldstarts [--starts N] [--alone] [--settle MS] PROGRAM\n");
    return 2;
  }
  const std::string program = argv[first];
  Display* display = nullptr;
  if (!alone) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
      std::fprintf(stderr, "coldstarts: cannot open the X display (is DISPLAY set?)\n");
      return 2;
    }
    watchtoplevels(display);
  }
  int shown = 0, slow = 0, failed = 0;
  std::map<std::string, int> failures;  // what the failed starts said, and how often
  for (int run = 0; run < starts; ++run) {
    if (!evict(program)) {
      std::fprintf(stderr, "coldstarts: cannot put %s out of the page cache\n", program.c_str());
      return 2;
    }
    if (display != nullptr) discardevents(display);
    const start started = launch(program);
    if (started.pid == 0) {
      std::fprintf(stderr, "coldstarts: cannot start %s\n", program.c_str());
      return 2;
    }
    int status = 0;
    const outcome result =
        alone ? watchalone(started, settlems, &status) : watchheld(display, started, &status);
    if (result == outcome::ended) {
      ++failed;
      ++failures[howended(status) + ": " + firstlineof(started.errors)];
    } else {
      stop(started.pid);
      ++(result == outcome::shown ? shown : slow);
    }
    close(started.errors);
  }
  if (display != nullptr) XCloseDisplay(display);
  std::printf("%d cold starts of %s%s: %d showed the window, %d ended before it, %d slower "
              "than %d ms\n",
              starts, program.c_str(), alone ? " (the server's only client)" : "", shown, failed,
              slow, alone ? settlems : timeoutms);
  for (const auto& [said, count] : failures) std::printf("  %4d  %s\n", count, said.c_str());
  return failed == 0 && slow == 0 ? 0 : 1;
}
