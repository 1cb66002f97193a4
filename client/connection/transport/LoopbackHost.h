#pragma once

#include <string_view>

namespace Network {

// Whether a server address names this machine: "localhost", an IPv4 address of 127.0.0.0/8 or the
// IPv6 loopback, with or without a scheme, a port and a path. Names are not resolved: any other
// name counts as another machine.
bool IsLoopbackAddress(std::string_view address);

} // namespace Network
