// Starting and ending the program under watch, and reading its memory from /proc.
#include "bench/startuprun.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "bench/xwindowwatch.h"

extern char** environ;

namespace {
using steadyclock = std::chrono::steady_clock;

double millisecondssince(steadytime start) {
  return std::chrono::duration<double, std::milli>(steadyclock::now() - start).count();
}

// The process's peak resident set so far, in KiB; 0 when it cannot be read.
long peakresidentkib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// The processor time the process's live threads have had, in milliseconds: the scheduler's
// own account in nanoseconds (the first figure of each thread's schedstat), where the
// times in /proc/PID/stat count whole clock ticks of 10 ms.
double processortimems(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return 0;
  double nanoseconds = 0;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
    double running = 0;
    if (schedstat >> running) nanoseconds += running;
  }
  closedir(folder);
  return nanoseconds / 1e6;
}
}  // namespace

void endprocess(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

bool waitforpaint(Display* display, Window window, unsigned long unpainted, steadytime deadline) {
  while (!windowpainted(display, window, unpainted)) {
    if (steadyclock::now() >= deadline) return false;
    usleep(250);
  }
  return true;
}

startupsample timestartup(Display* display, const std::string& program, int timeoutms) {
  startupsample sample;
  discardevents(display);
  unsigned long unpainted = rootcolour(display);
  char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};

  steadytime start = steadyclock::now();
  steadytime deadline = start + std::chrono::milliseconds(timeoutms);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    sample.problem = "cannot start " + program;
    return sample;
  }
  Window window = waitformappedwindow(display, pid, deadline);
  if (window == None) {
    sample.problem = program + " mapped no window in time";
  } else {
    sample.mapms = millisecondssince(start);
    if (waitforpaint(display, window, unpainted, deadline)) {
      sample.paintms = millisecondssince(start);
      sample.cpums = processortimems(pid);
      sample.peakkib = peakresidentkib(pid);
      sample.ok = sample.peakkib > 0;
      if (!sample.ok) sample.problem = "cannot read the memory of " + program;
    } else {
      sample.problem = program + " painted nothing in time";
    }
  }
  endprocess(pid);
  return sample;
}
