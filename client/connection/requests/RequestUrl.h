#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Network {

// The host part of a server address as people enter it: the text after "//" up to the next "/",
// or the whole address when it has no "//" ("srv" for "http://srv/app", "server/app" for itself).
std::string ExtractHost(std::string_view address);

// The URL that requests are posted to: ":" and the port go right behind the host part, and the
// scheme follows the TLS switch whatever the address says ("https://srv:4501/x" with TLS off is
// "http://srv:4501/x"; "localhost" with port 80 is "http://localhost:80").
std::string BuildRequestUrl(std::string_view address, std::int32_t port, bool useSsl);

} // namespace Network
