#pragma once

#include <cstddef>
#include <string>

namespace Velmoserver {

// The status line and header fields of a reply whose body (plain text) has contentLength bytes.
// Every status other than 200 goes with an empty body and ends the connection; 405 names the one
// method served.
std::string HttpReplyHead(int status, std::size_t contentLength, bool keepAlive);

// The interim reply that lets a client waiting on "Expect: 100-continue" send its body.
inline constexpr const char* HttpContinueReply = "HTTP/1.1 100 Continue\r\n\r\n";

} // namespace Velmoserver
