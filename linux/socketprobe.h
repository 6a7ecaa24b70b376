// Whether a server listens at a socket: connect, then hang up at once, within a time limit.
#pragma once
#include <string>

// A UNIX socket at a path in the file system, or with abstract set, the same name in
// Linux's abstract namespace (where X servers listen too).
bool unixsocketanswers(const std::string& path, bool abstract, int timeoutms);

// A TCP port on a host, by name or numeric address; family is "" for any, "inet" or "inet6".
bool tcpportanswers(const std::string& host, int port, const std::string& family, int timeoutms);
