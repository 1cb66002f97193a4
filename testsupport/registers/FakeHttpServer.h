#pragma once

// A plain HTTP server on 127.0.0.1 with an ephemeral port (the last fake's again when it is free)
// that stands in for a public register in tests. It runs on its own thread from construction and stops when the object goes; it records
// every request it received.

#include "server/registers/transport/RegisterSettings.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RegisterTest {

struct TRecordedRequest
{
    std::string Method;
    // The path and the query as sent, percent-escapes kept.
    std::string Target;
    std::string Body;
    httplib::Headers Headers;

    std::string Header(const std::string& name) const
    {
        const auto found = Headers.find(name);
        return found == Headers.end() ? std::string() : found->second;
    }
};

class TFakeHttpServer
{
public:
    using THandler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // handler answers every GET and POST.
    explicit TFakeHttpServer(THandler handler) : FHandler(std::move(handler))
    {
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(FMutex);
                FRequests.push_back({request.method, request.target, request.body, request.headers});
            }
            FHandler(request, response);
        };
        FServer.Get(".*", record);
        FServer.Post(".*", record);
        FPort = BindPort();
        if (FPort <= 0) {
            ADD_FAILURE() << "no loopback port";
            return;
        }
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        // stop() only ends a loop that is running.
        while (!FServer.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TFakeHttpServer(const TFakeHttpServer&) = delete;
    TFakeHttpServer& operator=(const TFakeHttpServer&) = delete;

    ~TFakeHttpServer() { Stop(); }

    // Stops listening and waits for the handlers still running (a late answer, say). A fixture whose
    // handler calls its own members stops the server before it is destroyed.
    void Stop()
    {
        if (FThread.joinable()) {
            FServer.stop();
            FThread.join();
        }
    }

    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(FPort) + "/"; }

    std::vector<TRecordedRequest> Requests() const
    {
        const std::lock_guard lock(FMutex);
        return FRequests;
    }

private:
    // The port of the process's last fake when it is free again, any free port otherwise: the
    // window tests' shared kvserver takes the register's address as a setting, so a fake on the
    // same port as the last test's lets the next test keep that server.
    int BindPort()
    {
        // Only SO_REUSEADDR: with cpp-httplib's SO_REUSEPORT a port another server listens on,
        // in this process or another, would be shared with it instead of refused.
        FServer.set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        static int last = 0;
        if (last > 0 && FServer.bind_to_port("127.0.0.1", last)) {
            return last;
        }
        last = FServer.bind_to_any_port("127.0.0.1");
        return last;
    }

    THandler FHandler;
    httplib::Server FServer;
    int FPort = 0;
    std::thread FThread;
    mutable std::mutex FMutex;
    std::vector<TRecordedRequest> FRequests;
};

// Settings whose every address points at the server, with a short time-out for the tests.
inline Registers::TRegisterSettings LoopbackSettings(const TFakeHttpServer& server, long timeoutMs = 2000)
{
    Registers::TRegisterSettings settings;
    settings.NbpApiUrl = server.BaseUrl();
    settings.NbpRateFilesUrl = server.BaseUrl() + "dane/kursy/xml/";
    settings.VatRegisterUrl = server.BaseUrl();
    settings.ViesUrl = server.BaseUrl() + "taxation_customs/vies/services/checkVatService";
    settings.ViesTestUrl = server.BaseUrl() + "taxation_customs/vies/services/checkVatTestService";
    settings.RegonUrl = server.BaseUrl() + "wsBIR/UslugaBIRzewnPubl.svc";
    settings.TimeoutMs = timeoutMs;
    return settings;
}

// A reply that comes later than a short client time-out.
inline void AnswerLate(httplib::Response& response)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    response.set_content("{}", "application/json");
}

} // namespace RegisterTest
