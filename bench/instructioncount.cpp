// Running the program under callgrind and reading the count it dumps at the first paint.
#include "bench/instructioncount.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/startuprun.h"
#include "bench/xwindowwatch.h"

extern char** environ;

namespace {

// Runs a command to its end; true when it exited with 0.
bool runcommand(std::vector<std::string> words) {
  std::vector<char*> arguments;
  // The pointers lead into the strings of words, the function's own copy, which outlives the
  // spawn; the array must end in a null pointer.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool started =
      posix_spawnp(&pid, arguments[0], &quiet, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  // A failed spawn stops the test before waitpid, as pid is then no child of ours. Death by a
  // signal counts as failure, like a nonzero exit.
  return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// The "summary:" line of a callgrind dump: the instructions counted.
long long summaryof(const std::string& path) {
  std::ifstream dump(path);
  std::string line;
  while (std::getline(dump, line)) {
    // Only a line that begins with the word matches; "summary: 1234" gives 1234, as stoll skips
    // the space.
    if (line.rfind("summary:", 0) == 0) return std::stoll(line.substr(8));
  }
  // Also the result when the dump cannot be opened, since the first getline then fails.
  return -1;
}

void removefolder(const std::string& folder) {
  // With an error code remove_all reports failure without throwing, so a folder left behind does
  // not cost the count.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

long long instructionstopaint(Display* display, const std::string& program, int timeoutms,
                              std::string* problem) {
  if (!runcommand({"valgrind", "--version"}) || !runcommand({"callgrind_control", "-h"})) {
    *problem = "valgrind is not installed (bash tools/deps.sh bench)";
    return -1;
  }
  // mkdtemp writes the folder's name over the six X's, so this must be a writable array.
  char pattern[] = "/tmp/startupbench-callgrindXXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    *problem = "cannot make a folder for callgrind's output";
    return -1;
  }
  const std::string folder = pattern;
  discardevents(display);
  // Taken before the program starts, while no window of its own can cover the root.
  const unsigned long unpainted = rootcolour(display);
  std::vector<std::string> words = {"valgrind", "--tool=callgrind", "--quiet",
                                    "--callgrind-out-file=" + folder + "/out", program};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // One deadline serves both waits: with 20000 ms, a window mapped after 15000 leaves 5000 for the
  // paint.
  const steadytime deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutms);
  pid_t pid = 0;
  // Valgrind runs the program inside its own process, so this pid finds the window and is also the
  // one callgrind_control asks.
  if (posix_spawnp(&pid, "valgrind", nullptr, nullptr, arguments.data(), environ) != 0) {
    *problem = "cannot start valgrind";
    removefolder(folder);
    return -1;
  }
  long long count = -1;
  const Window window = waitformappedwindow(display, pid, deadline);
  if (window == None || !waitforpaint(display, window, unpainted, deadline)) {
    *problem = program + " painted nothing in time under callgrind";
  } else if (!runcommand({"callgrind_control", "--dump", std::to_string(pid)})) {
    *problem = "callgrind_control could not have " + program + " dump its count";
  } else {
    // Each dump on request is written to the output file's name with its number appended.
    count = summaryof(folder + "/out.1");
    if (count < 0) *problem = "no count in callgrind's dump of " + program;
  }
  // Every path after a successful spawn comes here, and the process ends before the folder it
  // writes to is removed.
  endprocess(pid);
  removefolder(folder);
  return count;
}
