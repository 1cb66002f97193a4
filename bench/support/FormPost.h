#pragma once

// A form request as the client sends it, ready to write to a raw loopback socket.
#include <string>

namespace BenchHttp {

inline std::string FormPost(const std::string& body)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace BenchHttp
