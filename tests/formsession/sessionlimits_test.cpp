// formsession against inputs no operator types but a file or a pipe can hold: a session of
// a million presses, a line of 100 MB, NUL and CR bytes. Each runs formsession itself with
// the bytes piped in, and measures the child's peak memory as the system saw it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Far above what the program needs (a few MB) and far below what keeping a million boxes
// or a 100 MB line costs.
constexpr long peakboundkb = 64 * 1024;

struct runresult {
  int status = -1;
  long peakkb = 0;
  std::string output;  // empty when discarded
};

// Runs formsession with what feed writes to its standard input; its output goes to a file
// read back afterwards, or to /dev/null.
runresult runformsession(const std::function<void(std::FILE*)>& feed, bool keepoutput) {
  char outname[] = "/tmp/sessionlimitsXXXXXX";
  int outfd = keepoutput ? mkstemp(outname) : open("/dev/null", O_WRONLY);
  int pipefds[2];
  EXPECT_GE(outfd, 0);
  EXPECT_EQ(pipe(pipefds), 0);
  pid_t child = fork();
  if (child == 0) {
    // Under AddressSanitizer freed memory is held back (256 MB by default), which would
    // be measured as the program's own.
    std::string asan = "quarantine_size_mb=1";
    if (const char* options = std::getenv("ASAN_OPTIONS")) asan = std::string(options) + ":" + asan;
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    dup2(pipefds[0], 0);
    dup2(outfd, 1);
    close(pipefds[0]);
    close(pipefds[1]);
    execl(FORMSESSION_PROGRAM, FORMSESSION_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipefds[0]);
  std::signal(SIGPIPE, SIG_IGN);
  std::FILE* in = fdopen(pipefds[1], "w");
  feed(in);
  std::fclose(in);
  runresult result;
  struct rusage usage {};
  int status = 0;
  wait4(child, &status, 0, &usage);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peakkb = usage.ru_maxrss;
  close(outfd);
  if (keepoutput) {
    std::ifstream file(outname, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    result.output = text.str();
    unlink(outname);
  }
  return result;
}

runresult runbytes(const std::string& bytes) {
  return runformsession([&](std::FILE* in) { std::fwrite(bytes.data(), 1, bytes.size(), in); },
                        true);
}

const char validform[] = "click 204\nclick 305\nclick 400\nclick 505\ntype 800 30\n";

TEST(sessionlimits, AMillionPressesOfCalculateRunInBoundedMemory) {
  runresult run = runformsession(
      [](std::FILE* in) {
        std::fputs(validform, in);
        for (int i = 0; i < 1000000; ++i) std::fputs("key enter\n", in);
        std::fputs("menu exit\n", in);
      },
      false);
  EXPECT_EQ(run.status, 0);
  EXPECT_GT(run.peakkb, 0);
  EXPECT_LT(run.peakkb, peakboundkb) << "a box kept for every press";
}

TEST(sessionlimits, AHundredMegabyteLineIsRefusedInBoundedMemoryAndTheNextLineRuns) {
  runresult run = runformsession(
      [](std::FILE* in) {
        std::string chunk(1 << 20, 'x');
        std::fputs("type 800 ", in);
        for (int i = 0; i < 100; ++i) std::fwrite(chunk.data(), 1, chunk.size(), in);
        std::fputs("\nshow 800\n", in);
      },
      true);
  EXPECT_EQ(run.status, 0);
  EXPECT_LT(run.peakkb, peakboundkb) << "the line was kept";
  EXPECT_EQ(run.output, "refused: a line longer than 65536 bytes\n800 text=\"\" enabled=1 checked=0\n");
}

// The limit is the line's own bytes: its CR LF ending does not count, one byte more is
// refused, and a long line last in the input still ends it cleanly.
TEST(sessionlimits, TheLongestLineIs65536BytesWithoutItsEnding) {
  struct testcase {
    std::string line;
    const char* ending;
    const char* expected;
  };
  const std::string longest = "# " + std::string(65534, 'x');
  const std::string onemore = longest + "x";
  const testcase cases[] = {
      {longest, "\n", ""},
      {longest, "\r\n", ""},
      {longest, "", ""},
      {longest + "\r", "", ""},
      {onemore, "\n", "refused: a line longer than 65536 bytes\n"},
      {onemore, "\r\n", "refused: a line longer than 65536 bytes\n"},
      {onemore, "", "refused: a line longer than 65536 bytes\n"},
      {longest + "\rx", "\n", "refused: a line longer than 65536 bytes\n"},
  };
  const std::string show = "801 text=\"\" enabled=1 checked=0\n";
  for (const testcase& c : cases) {
    // A line without its ending is the last of the input; after any other, the next runs.
    bool last = *c.ending == '\0';
    runresult run = runbytes("show 801\n" + c.line + c.ending + (last ? "" : "show 801\n"));
    EXPECT_EQ(run.output, show + c.expected + (last ? "" : show))
        << c.line.size() << " bytes and " << std::strlen(c.ending) << " of ending";
  }
}

// A refused line is echoed so that every byte read can be told from the others: a NUL
// refuses the whole line (a command would see only the part before it).
TEST(sessionlimits, RefusedLinesEchoWhatWasReadByteForByte) {
  struct testcase {
    std::string line;
    const char* echo;
  };
  const testcase cases[] = {
      {std::string("click 1\0", 8), "refused: click 1\\x00\n"},
      {std::string("type 800 30\0junk", 16), "refused: type 800 30\\x00junk\n"},
      {std::string("\0", 1), "refused: \\x00\n"},
      {"click\r1", "refused: click\\x0D1\n"},
      {"click 1\r\r", "refused: click 1\\x0D\n"},
      {"type 999 a\"b\\c\td\x1b\x7f", "refused: type 999 a\\\"b\\\\c\\td\\x1B\x7f\n"},
      {"press \xe9", "refused: press \xe9\n"},
  };
  for (const testcase& c : cases) {
    runresult run = runbytes(c.line + "\nshow 800\n");
    EXPECT_EQ(run.output, std::string(c.echo) + "800 text=\"\" enabled=1 checked=0\n")
        << "line of " << c.line.size() << " bytes";
  }
}

// The lines that answer a file dialog are read the same way: a NUL would cut the path, so
// the line is refused and the dialog waits for its answer.
TEST(sessionlimits, AFileDialogRefusesAPathHoldingANul) {
  runresult run = runbytes(std::string("menu open\nfile x\0y\ncancel\nshow 800\n", 35));
  EXPECT_EQ(run.output,
            "[open file]\nrefused: file x\\x00y\n800 text=\"\" enabled=1 checked=0\n");
}

}  // namespace
