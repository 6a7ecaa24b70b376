// The check for a reachable display, against sockets the test itself listens on.
#include "linux/displaycheck.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A folder of its own for each test, standing for /tmp/.X11-unix and $XDG_RUNTIME_DIR.
class socketfolder {
 public:
  // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable array. If
  // it fails, path stays empty, which the table test asserts against and the destructor checks.
  socketfolder() {
    char pattern[] = "/tmp/compcalc-displayXXXXXX";
    if (mkdtemp(pattern) != nullptr) path = pattern;
  }
  // The order matters: rmdir removes only an empty folder, and closing a Unix socket does not
  // delete its file, so each file is unlinked first.
  ~socketfolder() {
    for (int fd : listening) close(fd);
    for (const std::string& file : files) unlink(file.c_str());
    if (!path.empty()) rmdir(path.c_str());
  }
  // A server listening at name in the folder; with live false one that has gone, leaving
  // its socket file behind as a crashed server does.
  void serve(const std::string& name, bool live = true) {
    const std::string file = path + "/" + name;
    // Zeroing the whole address keeps sun_path terminated, because strncpy below copies at most
    // one byte less than its size and adds no NUL to a name that fills it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << file;
    // Nobody calls accept: the kernel completes a connection into this queue by itself, and that
    // is enough for a client's connect to succeed.
    ASSERT_EQ(listen(fd, 4), 0);
    // Recorded for live and dead servers alike, since bind has created the file in both cases and
    // the folder must be empty at the end.
    files.push_back(file);
    // A live server's descriptor stays open until the folder is destroyed. A dead one is closed at
    // once, so a connect to its file is refused, which is a different failure from a file that
    // does not exist.
    if (live) {
      listening.push_back(fd);
    } else {
      close(fd);
    }
  }
  std::string path;

 private:
  std::vector<int> listening;
  std::vector<std::string> files;
};

// A TCP server on the loopback address at a port the system picks; its X display number
// is the port less 6000.
struct tcpserver {
  int fd = -1;
  // Stays 0 unless bind, listen and getsockname all succeed. The tests assert a port above 6000,
  // which catches a failed start and also keeps the display number positive.
  int port = 0;
  // sin_port is left at 0 by the zeroed address, which asks the kernel for a free port;
  // getsockname then reads back which one it chose, in network byte order.
  tcpserver() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(fd, 4) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port = ntohs(address.sin_port);
    }
  }
  ~tcpserver() { stop(); }
  // Can be called twice: fd becomes -1, so the destructor does not close a number that may by then
  // belong to another file. The port is kept, so display() still names the server that has gone.
  void stop() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  std::string display(const std::string& prefix) const {
    return prefix + ":" + std::to_string(port - 6000);
  }
};

// One environment and the answer expected for it. Rows with reachable false need a non-empty
// whysays, because an empty string is found in every reason and would check nothing.
struct displaycase {
  const char* what;
  const char* display;
  const char* wayland;
  const char* platform;
  bool runtimedir;          // $XDG_RUNTIME_DIR is the test's folder, else unset
  const char* serving;      // a live socket in the folder, or ""
  const char* stale;        // a socket file nobody listens on, or ""
  bool reachable;
  const char* whysays;      // part of the reason when unreachable
};

// Display n has its socket at Xn in the folder, so ":5" and ":5.1" both need X5, while ":99" fails
// beside a live X5. With "xcb;offscreen" one usable platform in the list is enough, and a live
// Wayland socket makes up for a missing X server.
const displaycase cases[] = {
    {"nothing set", "", "", "", false, "", "", false, "none of DISPLAY"},
    {"the usual local display", ":5", "", "", false, "X5", "", true, ""},
    {"a screen of it", ":5.1", "", "", false, "X5", "", true, ""},
    {"by the unix host", "unix:5", "", "", false, "X5", "", true, ""},
    {"another display's socket only", ":99", "", "", false, "X5", "", false, "X99"},
    {"a server that died", ":7", "", "", false, "", "X7", false, ":7"},
    {"no number", "nonsense", "", "", false, "", "", false, "\"nonsense\" is not an X display"},
    {"colons only", "::::", "", "", false, "", "", false, "not an X display name"},
    {"no number after the colon", ":", "", "", false, "", "", false, "not an X display name"},
    {"a screen that is no number", ":5.x", "", "", false, "X5", "", false, "not an X display"},
    {"a long number, shown cut short", ":12345678901234567890123456789012345678901234567890", "",
     "", false, "", "", false, "...\" is not"},
    {"DECnet", "host::0", "", "", false, "", "", false, "not an X display name"},
    {"an unknown protocol", "smoke/:5", "", "", false, "X5", "", false, "not an X display"},
    {"escape codes are not echoed", "\x1b[2J:x", "", "", false, "", "", false, "\"?[2J:x\""},
    {"offscreen needs no display", "nonsense", "", "offscreen", false, "", "", true, ""},
    {"minimal needs no display", "", "", "minimal", false, "", "", true, ""},
    {"offscreen with options", "", "", "offscreen:fontengine=freetype", false, "", "", true, ""},
    {"xcb without DISPLAY", "", "", "xcb", false, "", "", false, "DISPLAY is not set"},
    {"xcb, then offscreen", ":99", "", "xcb;offscreen", false, "", "", true, ""},
    {"xcb on a live display", ":5", "", "xcb", false, "X5", "", true, ""},
    {"wayland's default socket", "", "", "wayland", true, "wayland-0", "", true, ""},
    {"wayland with no compositor", "", "", "wayland", true, "", "", false, "wayland-0"},
    {"a named Wayland socket", "", "wayland-3", "", true, "wayland-3", "", true, ""},
    {"a Wayland socket elsewhere", "", "wayland-3", "", false, "wayland-3", "", false,
     "XDG_RUNTIME_DIR is not set"},
    {"X gone, Wayland there", ":99", "wayland-1", "", true, "wayland-1", "", true, ""},
    {"neither there", ":99", "wayland-1", "", true, "", "", false, "X99"},
};

// A failing case is reported by what it tries.
void PrintTo(const displaycase& row, std::ostream* out) { *out << row.what; }

class displayreachabletest : public ::testing::TestWithParam<displaycase> {};

TEST_P(displayreachabletest, tellswhetheradisplayanswers) {
  const displaycase& row = GetParam();
  socketfolder folder;
  ASSERT_FALSE(folder.path.empty());
  // X and Wayland sockets share the one folder; only the file's name tells them apart.
  if (row.serving[0] != '\0') folder.serve(row.serving);
  if (row.stale[0] != '\0') folder.serve(row.stale, false);
  displaysettings settings;
  settings.display = row.display;
  settings.waylanddisplay = row.wayland;
  settings.platform = row.platform;
  settings.runtimedir = row.runtimedir ? folder.path : "";
  // Looking in the test's folder instead of the system's keeps a display running on this machine
  // from deciding a case.
  settings.x11socketdir = folder.path;
  settings.x11localtcp = false;  // nothing on this machine's port 6000 + n may decide a case
  // No row's whysays occurs in this word, so a check that returns false without giving a reason
  // fails below.
  std::string why = "untouched";
  EXPECT_EQ(displayreachable(settings, &why), row.reachable) << row.what << ": " << why;
  if (!row.reachable) {
    EXPECT_NE(why.find(row.whysays), std::string::npos) << row.what << ": " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line: " << why;
    // Text from DISPLAY can end up in the reason, so no control byte may get through: the row with
    // ESC (0x1B) expects a question mark in its place. The cast keeps bytes from 0x80 up from
    // counting as negative.
    for (char c : why) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << row.what << ": " << why;
  }
}

// Each case named by what it tries, in the letters a test name may have.
std::string casename(const ::testing::TestParamInfo<displaycase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    // "xcb, then offscreen" becomes "xcb__then_offscreen". Two rows must not differ only in
    // punctuation, since GoogleTest requires unique names.
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(table, displayreachabletest, ::testing::ValuesIn(cases), casename);

TEST(displayreachable, reachesadisplayoverloopbacktcp) {
  tcpserver server;
  ASSERT_GT(server.port, 6000);
  displaysettings settings;
  // A bare address, a host name and two protocol prefixes must all lead to the same server, which
  // listens on IPv4 loopback alone.
  for (const char* prefix : {"127.0.0.1", "localhost", "tcp/127.0.0.1", "inet/127.0.0.1"}) {
    settings.display = server.display(prefix);
    std::string why;
    EXPECT_TRUE(displayreachable(settings, &why)) << settings.display << ": " << why;
  }
  // The same display is tried again once nothing listens there. The reason has to name the real
  // port, which is the display number plus 6000.
  server.stop();
  settings.display = server.display("127.0.0.1");
  std::string why;
  EXPECT_FALSE(displayreachable(settings, &why)) << settings.display;
  EXPECT_NE(why.find("port " + std::to_string(server.port)), std::string::npos) << why;
}

TEST(displayreachable, alocaldisplaytriestcpafterthesocket) {
  tcpserver server;
  ASSERT_GT(server.port, 6000);
  socketfolder folder;
  displaysettings settings;
  // The folder is empty, so the attempt at a socket file must fail and only TCP can make the
  // display reachable. Unlike the table's test, this one leaves x11localtcp at its default.
  settings.x11socketdir = folder.path;
  settings.display = server.display("");
  std::string why;
  EXPECT_TRUE(displayreachable(settings, &why)) << settings.display << ": " << why;
  // "unix:" means the socket alone.
  settings.display = server.display("unix");
  // The TCP server is still listening here, so a false result shows that it was not tried.
  EXPECT_FALSE(displayreachable(settings, &why)) << settings.display;
}

TEST(displayreachable, readstheprogramsenvironment) {
  // The overload without settings reads the process environment, so whatever the developer's
  // session has set is cleared first. Tests run later in the same process find these three
  // variables unset.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  std::string why;
  EXPECT_FALSE(displayreachable(&why));
  EXPECT_NE(why.find("none of DISPLAY"), std::string::npos) << why;
  setenv("DISPLAY", "nonsense", 1);
  EXPECT_FALSE(displayreachable(&why));
  EXPECT_NE(why.find("\"nonsense\""), std::string::npos) << why;
  // A caller that does not want the reason may pass null, even when the answer is no.
  EXPECT_FALSE(displayreachable(nullptr));
  // DISPLAY still holds "nonsense" here, so the platform setting has to win over it.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_TRUE(displayreachable(&why));
  unsetenv("DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
}

}  // namespace
