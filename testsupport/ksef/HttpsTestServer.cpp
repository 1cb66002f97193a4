/*
 * Runs an HTTPS server in the test process: the constructor issues a certificate, routes five HTTP
 * methods to one recording callback, binds a port and returns once the listening thread runs. A
 * request is copied into the list under the mutex first and then goes to the test's handler, so
 * Requests() already shows a call while it is being answered. Stop() ends the loop and joins the
 * thread, and the destructor calls it too.
 */
#include "testsupport/ksef/HttpsTestServer.h"

#include "testsupport/ksef/TestCa.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>

namespace KsefTest {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

std::string TReceivedRequest::Header(const std::string& name) const
{
    for (const auto& [key, value] : Headers) {
        if (SameName(key, name)) {
            return value;
        }
    }
    return {};
}

bool TReceivedRequest::HasHeader(const std::string& name) const
{
    return std::any_of(Headers.begin(), Headers.end(), [&](const auto& header) { return SameName(header.first, name); });
}

THttpsTestServer::THttpsTestServer(THandler handler, TTlsCeiling ceiling) : FHandler(std::move(handler))
{
    const TIssued certificate = SharedTestCa().IssueServer();
    FServer = std::make_unique<httplib::SSLServer>(certificate.Certificate.get(), certificate.Key.get());
    if (ceiling == TTlsCeiling::Tls11) {
        SSL_CTX* context = FServer->ssl_context();
        // Current OpenSSL refuses TLS 1.0 and 1.1 at higher security levels, so the range set
        // below needs level 0.
        SSL_CTX_set_security_level(context, 0);
        SSL_CTX_set_min_proto_version(context, TLS1_VERSION);
        SSL_CTX_set_max_proto_version(context, TLS1_1_VERSION);
    }
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        {
            // The lock ends before the handler runs, so a handler may call Requests() without
            // deadlocking on this non-recursive mutex.
            const std::lock_guard lock(FMutex);
            FRequests.push_back({request.method, request.path, request.target, request.body, request.headers});
        }
        FHandler(request, response);
    };
    FServer->Get(".*", record);
    FServer->Post(".*", record);
    FServer->Put(".*", record);
    FServer->Delete(".*", record);
    FServer->Patch(".*", record);
    FPort = FServer->bind_to_any_port("127.0.0.1");
    if (FPort <= 0) {
        ADD_FAILURE() << "no loopback port";
        // The thread is never started here, so Stop() finds nothing to join.
        return;
    }
    FThread = std::thread([this] { FServer->listen_after_bind(); });
    // stop() only ends a loop that is running.
    while (!FServer->is_running()) {
        std::this_thread::yield();
    }
}

THttpsTestServer::~THttpsTestServer()
{
    Stop();
}

void THttpsTestServer::Stop()
{
    // After the join the thread is no longer joinable, so a repeated Stop() does nothing.
    if (FThread.joinable()) {
        FServer->stop();
        FThread.join();
    }
}

std::vector<TReceivedRequest> THttpsTestServer::Requests() const
{
    const std::lock_guard lock(FMutex);
    return FRequests;
}

} // namespace KsefTest
