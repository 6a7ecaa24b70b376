// Runs a formsession runner over a script (tests/formsession/runnerprocess.h).
#include "tests/formsession/runnerprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The script as a file the child reads: a pipe would have to be written while the output is
// read, and a runner reads its answers from the middle of the input.
int scriptfile(const std::string& script) {
  char name[] = "/tmp/compcalc-script-XXXXXX";
  int file = mkstemp(name);
  if (file < 0) return -1;
  // The open descriptor keeps the file alive without its name, so the system frees it once the
  // last descriptor closes, however the run ends.
  unlink(name);
  for (std::size_t written = 0; written < script.size();) {
    ssize_t n = write(file, script.data() + written, script.size() - written);
    if (n <= 0) {
      close(file);
      return -1;
    }
    written += static_cast<std::size_t>(n);
  }
  // The child inherits this file offset; left at the end, it would read an empty script.
  lseek(file, 0, SEEK_SET);
  return file;
}

}  // namespace

std::string playscript(const std::vector<std::string>& command, const std::string& script,
                       const std::string& folder, int seconds) {
  int input = scriptfile(script);
  int output[2];
  if (input < 0 || pipe(output) != 0) return "[could not start the runner]";
  pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);  // its own group, so a runner's helpers end with it
    dup2(input, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    int nothing = open("/dev/null", O_WRONLY);
    if (nothing >= 0) dup2(nothing, STDERR_FILENO);
    close(output[0]);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    // Returns only on failure, which the parent then reports as "[exit status 127]".
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(input);
  // While the parent held a write end, read would never see the end of the output and each run
  // would last until the deadline.
  close(output[1]);
  std::string printed;
  bool stillrunning = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The cast drops fractions, so 0.4 ms left counts as 0 and ends the wait.
    if (left.count() <= 0) {
      stillrunning = true;
      break;
    }
    pollfd waiting{output[0], POLLIN, 0};
    // A timeout or an interrupted poll goes round again, where the time left is worked out afresh.
    if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    printed.append(buffer, static_cast<std::size_t>(n));
  }
  close(output[0]);
  // Must come before the kill: a failed fork leaves child at -1, and -child would then name
  // process 1.
  if (child < 0) return printed + "[could not start the runner]";
  // The negative number addresses the whole group that the child made with setpgid.
  if (stillrunning) kill(-child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Tested before the signal, or the kill above would be reported as "[ended by signal 9]".
  if (stillrunning) return printed + "[still running after " + std::to_string(seconds) + " s]\n";
  if (WIFSIGNALED(status)) return printed + "[ended by signal " + std::to_string(WTERMSIG(status)) + "]\n";
  if (WEXITSTATUS(status) != 0)
    return printed + "[exit status " + std::to_string(WEXITSTATUS(status)) + "]\n";
  return printed;
}
