#pragma once

// An HTTPS server on a free port of 127.0.0.1 with a certificate of the test CA. It answers every
// request through the test's handler on its own thread and records what it received; it stops
// with the object.

#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace KsefTest {

struct TReceivedRequest
{
    std::string Method;
    // The path without the query, as sent.
    std::string Path;
    // The path and the query as sent, percent-escapes kept.
    std::string Target;
    std::string Body;
    httplib::Headers Headers;

    // The value of the header (its name in any letter case); empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

enum class TTlsCeiling
{
    Tls13,
    // Offers TLS 1.1 at most, as an outdated server would.
    Tls11,
};

class THttpsTestServer
{
public:
    using THandler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit THttpsTestServer(THandler handler, TTlsCeiling ceiling = TTlsCeiling::Tls13);
    ~THttpsTestServer();
    THttpsTestServer(const THttpsTestServer&) = delete;
    THttpsTestServer& operator=(const THttpsTestServer&) = delete;

    // Stops listening and waits for the handlers still running.
    void Stop();

    int Port() const { return FPort; }
    // "https://127.0.0.1:<port>/"
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(FPort) + "/"; }

    std::vector<TReceivedRequest> Requests() const;

private:
    THandler FHandler;
    std::unique_ptr<httplib::SSLServer> FServer;
    int FPort = 0;
    std::thread FThread;
    mutable std::mutex FMutex;
    std::vector<TReceivedRequest> FRequests;
};

} // namespace KsefTest
