// Start-up of the real window against the floor, a bare Qt window of the same build: both
// started in turn on the X display in $DISPLAY, the medians of their times to a painted
// window and of their peak memory, and the ratios.
// Usage: startupbench [--runs N] FLOOR PROGRAM
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/startuprun.h"
#include "bench/xwindowwatch.h"

namespace {
constexpr double goalratio = 1.10;
constexpr int timeoutms = 20000;

struct programruns {
  std::string path;
  std::vector<double> mapms, paintms, peakkib;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string nameof(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool runonce(Display* display, programruns& program, bool keep) {
  startupsample sample = timestartup(display, program.path, timeoutms);
  if (!sample.ok) {
    std::fprintf(stderr, "startupbench: %s\n", sample.problem.c_str());
    return false;
  }
  if (keep) {
    program.mapms.push_back(sample.mapms);
    program.paintms.push_back(sample.paintms);
    program.peakkib.push_back(static_cast<double>(sample.peakkib));
  }
  return true;
}

void printrow(const programruns& program) {
  std::printf("%-14s %9.1f %12.1f %14.0f   (painted %.1f to %.1f ms)\n",
              nameof(program.path).c_str(), median(program.mapms), median(program.paintms),
              median(program.peakkib),
              *std::min_element(program.paintms.begin(), program.paintms.end()),
              *std::max_element(program.paintms.begin(), program.paintms.end()));
}

void printreport(const programruns& floor, const programruns& program, int runs) {
  std::printf("Start-up to the first painted window, %d runs each, interleaved (medians)\n", runs);
  std::printf("%-14s %9s %12s %14s\n", "", "mapped ms", "painted ms", "peak RSS KiB");
  printrow(floor);
  printrow(program);
  double time = median(program.paintms) / median(floor.paintms);
  double memory = median(program.peakkib) / median(floor.peakkib);
  std::printf("ratio %s / %s: time %.3f, memory %.3f (goal: both at most %.2f, %s)\n",
              nameof(program.path).c_str(), nameof(floor.path).c_str(), time, memory, goalratio,
              time <= goalratio && memory <= goalratio ? "met" : "missed");
}
}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
    runs = std::max(1, std::atoi(argv[2]));
    first = 3;
  }
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: startupbench [--runs N] FLOOR PROGRAM\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startupbench: cannot open the X display (is DISPLAY set?)\n");
    return 2;
  }
  watchtoplevels(display);
  programruns floor{argv[first], {}, {}, {}};
  programruns program{argv[first + 1], {}, {}, {}};
  // One unmeasured start each fills the page cache; then the two alternate which goes
  // first, so neither always runs on a machine the other has just warmed or loaded.
  bool ok = runonce(display, floor, false) && runonce(display, program, false);
  for (int run = 0; ok && run < runs; ++run) {
    programruns& before = run % 2 ? program : floor;
    programruns& after = run % 2 ? floor : program;
    ok = runonce(display, before, true) && runonce(display, after, true);
  }
  XCloseDisplay(display);
  if (!ok) return 1;
  printreport(floor, program, runs);
  return 0;
}
