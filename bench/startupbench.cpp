// Start-up of the real window against its floors, other programs of the same build (a bare
// Qt window, the same form in plain Qt): each started in turn on the X display in
// $DISPLAY, the medians of their times to a painted window, of their processor time and
// peak memory at that moment, and the program's ratios to each floor. With --instructions,
// also the instructions each runs to its first paint, in one start under callgrind. The
// goals are in bench/README.md.
// Usage: startupbench [--runs N] [--instructions] FLOOR... PROGRAM
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/instructioncount.h"
#include "bench/startuprun.h"
#include "bench/xwindowwatch.h"

namespace {
constexpr int timeoutms = 20000;
constexpr int callgrindtimeoutms = 120000;  // some fifty times slower

struct programruns {
  std::string path;
  std::vector<double> mapms, paintms, cpums, peakkib;
  long long instructions = -1;  // to the first paint; -1 when not counted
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
    program.cpums.push_back(sample.cpums);
    program.peakkib.push_back(static_cast<double>(sample.peakkib));
  }
  return true;
}

void printrow(const programruns& program) {
  std::printf("%-14s %9.1f %12.1f %8.1f %14.0f   (painted %.1f to %.1f ms)\n",
              nameof(program.path).c_str(), median(program.mapms), median(program.paintms),
              median(program.cpums), median(program.peakkib),
              *std::min_element(program.paintms.begin(), program.paintms.end()),
              *std::max_element(program.paintms.begin(), program.paintms.end()));
}

void printratio(const programruns& program, const programruns& floor) {
  double time = median(program.paintms) / median(floor.paintms);
  double cpu = median(program.cpums) / median(floor.cpums);
  double memory = median(program.peakkib) / median(floor.peakkib);
  std::printf("ratio %s / %s: time %.3f, processor %.3f, memory %.3f\n",
              nameof(program.path).c_str(), nameof(floor.path).c_str(), time, cpu, memory);
}

void printinstructions(const std::vector<programruns>& programs) {
  std::printf("Instructions to the first painted window (callgrind, one start each)\n");
  for (const programruns& program : programs) {
    std::printf("%-14s %9.1f M\n", nameof(program.path).c_str(), program.instructions / 1e6);
  }
  const programruns& program = programs.back();
  for (size_t floor = 0; floor + 1 < programs.size(); ++floor) {
    std::printf("ratio %s / %s: instructions %.3f\n", nameof(program.path).c_str(),
                nameof(programs[floor].path).c_str(),
                static_cast<double>(program.instructions) / programs[floor].instructions);
  }
}

void printreport(const std::vector<programruns>& programs, int runs) {
  std::printf("Start-up to the first painted window, %d runs each, interleaved (medians)\n", runs);
  std::printf("%-14s %9s %12s %8s %14s\n", "", "mapped ms", "painted ms", "cpu ms",
              "peak RSS KiB");
  for (const programruns& program : programs) printrow(program);
  const programruns& program = programs.back();
  for (size_t floor = 0; floor + 1 < programs.size(); ++floor) {
    printratio(program, programs[floor]);
  }
  if (program.instructions >= 0) printinstructions(programs);
}

bool countinstructions(Display* display, std::vector<programruns>& programs) {
  for (programruns& program : programs) {
    std::string problem;
    program.instructions =
        instructionstopaint(display, program.path, callgrindtimeoutms, &problem);
    if (program.instructions < 0) {
      std::fprintf(stderr, "startupbench: %s\n", problem.c_str());
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  bool instructions = false;
  int first = 1;
  for (;;) {
    if (first + 1 < argc && std::strcmp(argv[first], "--runs") == 0) {
      runs = std::max(1, std::atoi(argv[first + 1]));
      first += 2;
    } else if (first < argc && std::strcmp(argv[first], "--instructions") == 0) {
      instructions = true;
      first += 1;
    } else {
      break;
    }
  }
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: startupbench [--runs N] [--instructions] FLOOR... PROGRAM\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startupbench: cannot open the X display (is DISPLAY set?)\n");
    return 2;
  }
  watchtoplevels(display);
  std::vector<programruns> programs;
  for (int index = first; index < argc; ++index) {
    programs.push_back({argv[index], {}, {}, {}, {}, -1});
  }
  // One unmeasured start each fills the page cache; then each run starts with the next
  // program in turn, so none always runs on a machine another has just warmed or loaded.
  bool ok = true;
  for (programruns& program : programs) ok = ok && runonce(display, program, false);
  const size_t count = programs.size();
  for (int run = 0; ok && run < runs; ++run) {
    for (size_t step = 0; ok && step < count; ++step) {
      ok = runonce(display, programs[(run + step) % count], true);
    }
  }
  if (ok && instructions) ok = countinstructions(display, programs);
  XCloseDisplay(display);
  if (!ok) return 1;
  printreport(programs, runs);
  return 0;
}
