#pragma once

// A client of a running kvserver for the tests of this folder: a form posted on a connection of its
// own from a loopback address, read back as reply lines.
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include <string>
#include <vector>

namespace KvServerTest {

inline const std::string ClientVersion = "&clientver=KV221ORV26&clientlang=en";

inline std::string FormRequest(const std::string& body)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The reply lines before the digest.
inline std::vector<std::string> Lines(const std::string& body)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(body.substr(start, end - start));
    }
    if (!lines.empty()) {
        lines.pop_back();
    }
    return lines;
}

inline THttpReply Ask(int port, const std::string& form, const char* from = "127.0.0.1")
{
    TRawConnection connection(port, from);
    connection.Send(FormRequest(form));
    return connection.ReadReply(20s);
}

inline std::vector<std::string> LogIn(int port, const std::string& login, const std::string& password,
                                      const char* from = "127.0.0.1")
{
    return Lines(Ask(port,
                     TestSupport::ActionForm(Protocol::ActionLogin) + "&login=" + login + "&password=" +
                         password + ClientVersion,
                     from)
                     .Body);
}

// The session id of a login's reply; empty when it failed.
inline std::string SessionOf(const std::vector<std::string>& reply)
{
    for (const std::string& line : reply) {
        if (line.starts_with("sessionid=")) {
            return line.substr(10);
        }
    }
    return {};
}

} // namespace KvServerTest
