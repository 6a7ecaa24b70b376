// Non-blocking connects, so that a server that never answers costs the time limit and no
// more.
#include "linux/socketprobe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

// Waits for a connect in progress to finish; true when it succeeded.
bool connectfinishes(int fd, int timeoutms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd waiting{fd, POLLOUT, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
}

bool connects(int fd, const sockaddr* address, socklen_t length, int timeoutms) {
  if (connect(fd, address, length) == 0) return true;
  // A UNIX socket whose server has a full backlog says EAGAIN: a server is there.
  if (errno == EAGAIN) return true;
  return errno == EINPROGRESS && connectfinishes(fd, timeoutms);
}

int nonblockingsocket(int family) {
  return socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

}  // namespace

bool unixsocketanswers(const std::string& path, bool abstract, int timeoutms) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // An abstract name starts with a zero byte and is not terminated.
  const size_t offset = abstract ? 1 : 0;
  const size_t room = sizeof address.sun_path - offset - (abstract ? 0 : 1);
  if (path.empty() || path.size() > room) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const socklen_t length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  const int fd = nonblockingsocket(AF_UNIX);
  if (fd < 0) return false;
  const bool answered = connects(fd, reinterpret_cast<const sockaddr*>(&address), length, timeoutms);
  close(fd);
  return answered;
}

bool tcpportanswers(const std::string& host, int port, const std::string& family, int timeoutms) {
  if (port <= 0 || port > 65535) return false;
  addrinfo hints{};
  hints.ai_family = family == "inet" ? AF_INET : family == "inet6" ? AF_INET6 : AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool answered = false;
  for (addrinfo* each = found; each != nullptr && !answered; each = each->ai_next) {
    const int fd = nonblockingsocket(each->ai_family);
    if (fd < 0) continue;
    answered = connects(fd, each->ai_addr, each->ai_addrlen, timeoutms);
    close(fd);
  }
  freeaddrinfo(found);
  return answered;
}
