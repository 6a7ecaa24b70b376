// sessioncompare: random operator sessions (sessiongenerator.h) played on two or more
// formsession runners, each in the same fresh folder of build files, whose outputs must be
// the same bytes. A difference prints the session's seed, the first line that differs on
// each runner, and where the script is kept, so one command replays it.
//
//   sessioncompare [--sessions N] [--lines L] [--seed S] [--keep FOLDER] [--timeout SECONDS]
//                  NAME=COMMAND NAME=COMMAND...
//   sessioncompare --print SEED [--lines L]      prints the script of that seed
//
// COMMAND is the runner's program and its words, split at spaces ("wine formsession.exe").
// Session i of a run has seed S + i; the exit status is 1 when any session differed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratchfolder.h"
#include "tests/formsession/runnerprocess.h"
#include "tests/formsession/sessiongenerator.h"

namespace {

struct runner {
  std::string name;
  std::vector<std::string> command;
};

struct settings {
  long sessions = 20;
  int lines = 150;
  unsigned long seed = 1;
  int timeout = 120;
  std::string keep = "/tmp";
  std::vector<runner> runners;
  bool print = false;
};

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

bool readsettings(int argc, char** argv, settings* chosen) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    bool valued = i + 1 < argc;
    if (word == "--sessions" && valued) {
      chosen->sessions = std::atol(argv[++i]);
    } else if (word == "--lines" && valued) {
      chosen->lines = std::atoi(argv[++i]);
    } else if ((word == "--seed" || word == "--print") && valued) {
      chosen->print = chosen->print || word == "--print";
      chosen->seed = std::strtoul(argv[++i], nullptr, 10);
    } else if (word == "--keep" && valued) {
      chosen->keep = argv[++i];
    } else if (word == "--timeout" && valued) {
      chosen->timeout = std::atoi(argv[++i]);
    } else if (word.find('=') != std::string::npos && word.compare(0, 2, "--") != 0) {
      std::size_t equals = word.find('=');
      chosen->runners.push_back({word.substr(0, equals), words(word.substr(equals + 1))});
      if (chosen->runners.back().command.empty()) return false;
    } else {
      return false;
    }
  }
  return chosen->print || (chosen->runners.size() >= 2 && chosen->sessions > 0 && chosen->lines > 0);
}

std::vector<std::string> splitlines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The first line (from 1) where the two outputs part, 0 when they are the same.
std::size_t firstdifference(const std::vector<std::string>& one,
                            const std::vector<std::string>& other) {
  for (std::size_t i = 0; i < one.size() || i < other.size(); ++i)
    if (i >= one.size() || i >= other.size() || one[i] != other[i]) return i + 1;
  return 0;
}

std::string lineat(const std::vector<std::string>& lines, std::size_t number) {
  return number <= lines.size() ? "\"" + lines[number - 1] + "\"" : "(the output ends)";
}

// Where each session plays: the fuzzers' folder of builds copied into a folder on the disk.
// The fuzzers keep theirs in memory (/dev/shm), whose folders Wine's file dialog does not
// recognise as folders, where the system's dialog would open them.
const std::string& sessionfolder() {
  static const std::string folder = [] {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error).string();
    if (error) pattern = "/tmp";
    pattern += "/compcalc-sessions-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) std::abort();  // nowhere to play
    return pattern;
  }();
  return folder;
}

void freshsessionfolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(sessionfolder(), error))
    fs::remove_all(entry.path(), error);
  resetscratchfolder();
  fs::copy(scratchfolder(), sessionfolder(),
           fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
}

void removesessionfolder() {
  std::error_code error;
  std::filesystem::remove_all(sessionfolder(), error);
}

std::string scriptof(unsigned long seed, int lines) {
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  return randomscript(random, lines);
}

// Plays one session on every runner; true when all printed what the first did.
bool compare(const settings& chosen, unsigned long seed) {
  const std::string script = scriptof(seed, chosen.lines);
  std::vector<std::string> printed;
  std::vector<std::vector<std::string>> outputs;
  for (const runner& each : chosen.runners) {
    freshsessionfolder();
    printed.push_back(playscript(each.command, script, sessionfolder(), chosen.timeout));
    outputs.push_back(splitlines(printed.back()));
  }
  bool same = true;
  for (std::size_t r = 1; r < outputs.size(); ++r) {
    std::size_t at = firstdifference(outputs[0], outputs[r]);
    if (at == 0) continue;
    if (same) {
      std::string kept = chosen.keep + "/session-" + std::to_string(seed) + ".session";
      std::ofstream(kept, std::ios::binary) << script;
      std::printf("seed %lu: kept as %s, with what each runner printed\n", seed, kept.c_str());
      for (std::size_t each = 0; each < printed.size(); ++each)
        std::ofstream(chosen.keep + "/session-" + std::to_string(seed) + "." +
                          chosen.runners[each].name + ".out",
                      std::ios::binary)
            << printed[each];
    }
    same = false;
    std::printf("  %s and %s differ at output line %zu:\n    %s: %s\n    %s: %s\n",
                chosen.runners[0].name.c_str(), chosen.runners[r].name.c_str(), at,
                chosen.runners[0].name.c_str(), lineat(outputs[0], at).c_str(),
                chosen.runners[r].name.c_str(), lineat(outputs[r], at).c_str());
  }
  std::fflush(stdout);
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  settings chosen;
  if (!readsettings(argc, argv, &chosen)) {
    std::fputs("usage: sessioncompare [--sessions N] [--lines L] [--seed S] [--keep FOLDER]\n"
               "                      [--timeout SECONDS] NAME=COMMAND NAME=COMMAND...\n"
               "       sessioncompare --print SEED [--lines L]\n",
               stderr);
    return 2;
  }
  if (chosen.print) {
    std::fputs(scriptof(chosen.seed, chosen.lines).c_str(), stdout);
    return 0;
  }
  long differing = 0;
  for (long i = 0; i < chosen.sessions; ++i)
    if (!compare(chosen, chosen.seed + static_cast<unsigned long>(i))) ++differing;
  removesessionfolder();
  std::printf("%ld of %ld sessions of %d lines differ (seeds %lu to %lu)\n", differing,
              chosen.sessions, chosen.lines, chosen.seed,
              chosen.seed + static_cast<unsigned long>(chosen.sessions) - 1);
  return differing == 0 ? 0 : 1;
}
