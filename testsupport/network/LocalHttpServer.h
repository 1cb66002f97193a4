#pragma once

// A small HTTP server on a free port of 127.0.0.1 for client tests: it records every POST to "/"
// (body, content type, the peer's port) and answers through the test's handler. Stops with the
// object.

#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class TLocalHttpServer
{
public:
    using THandler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit TLocalHttpServer(THandler handler);
    ~TLocalHttpServer();
    TLocalHttpServer(const TLocalHttpServer&) = delete;
    TLocalHttpServer& operator=(const TLocalHttpServer&) = delete;

    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

    struct TPost
    {
        std::string Body;
        std::string ContentType;
        int PeerPort = 0;
    };
    std::vector<TPost> Posts() const;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<TPost> m_posts;
};

// Stands between a client and a server on 127.0.0.1: each POST goes on to the server and its
// reply comes back, both kept, so that a test sees the bodies that went over the wire.
class TRecordingRelay
{
public:
    explicit TRecordingRelay(int serverPort);

    int Port() const { return m_http.Port(); }
    std::vector<TLocalHttpServer::TPost> Posts() const { return m_http.Posts(); }
    // The server's reply bodies, one for each post; empty for a post the server did not answer.
    std::vector<std::string> Replies() const;

private:
    const int m_serverPort;
    mutable std::mutex m_lock;
    std::vector<std::string> m_replies;
    TLocalHttpServer m_http;
};

// Reply lines as the database server frames them: each followed by CR LF, then the MD5 digest of
// that text without its blanks at both ends, with digestSuffix appended to damage it.
std::string FramedReply(const std::vector<std::string>& lines, const std::string& digestSuffix = {});

// A port of 127.0.0.1 that takes connections into its backlog and never answers them.
class TSilentPort
{
public:
    TSilentPort();
    ~TSilentPort();
    TSilentPort(const TSilentPort&) = delete;
    TSilentPort& operator=(const TSilentPort&) = delete;

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace TestSupport
