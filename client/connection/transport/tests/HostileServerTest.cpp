// The transport against servers on 127.0.0.1 that drip, never end, answer garbage or are not there:
// each post ends within its time-outs, holds no more than its reply cap, and says why in Polish.
#include "client/connection/transport/HttpTransport.h"

#include "client/connection/requests/CheckedReply.h"
#include "client/connection/requests/ConnectError.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using Network::EConnectError;
using Network::THttpTransport;
using Network::TTransportOptions;
using namespace std::chrono_literals;

namespace {

// Accepts connections on a free port of 127.0.0.1 and, for each, reads what comes first and then
// sends what the script writes until it answers false or the server goes.
class THostileServer
{
public:
    using TScript = std::function<bool(int socket, int turn)>;

    explicit THostileServer(TScript script) : FListen(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(FListen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(FListen, 4);
        ::getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        FThread = std::thread([this, script] {
            const int client = ::accept(FListen, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            char request[4096];
            [[maybe_unused]] const ssize_t read = ::recv(client, request, sizeof request, 0);
            for (int turn = 0; !FDone && script(client, turn); ++turn) {
            }
            ::close(client);
        });
    }
    ~THostileServer()
    {
        FDone = true;
        ::shutdown(FListen, SHUT_RDWR);
        ::close(FListen);
        FThread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(FPort) + "/"; }

private:
    int FListen;
    int FPort = 0;
    std::atomic<bool> FDone = false;
    std::thread FThread;
};

bool SendText(int socket, const std::string& text)
{
    return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

} // namespace

// Before, a server dripping two bytes a second held the post for ever, and an endless reply grew the
// client to gigabytes; the errors came in libcurl's English.
TEST(HostileServer, EveryPostEndsWithinItsLimitsAndSaysWhyInPolish)
{
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n";
    struct Case
    {
        const char* name;
        THostileServer::TScript script;
        std::string text;
    };
    const Case cases[] = {
        {"two bytes every 200 ms",
         [&](int socket, int turn) {
             std::this_thread::sleep_for(200ms);
             return SendText(socket, turn == 0 ? head : "ab");
         },
         "Serwer nie odpowiedział w wyznaczonym czasie."},
        {"a reply that never ends",
         [&](int socket, int turn) { return SendText(socket, turn == 0 ? head : std::string(65536, 'x')); },
         "Odpowiedź serwera przekracza 1 MB; przerwano ją."},
        {"garbage instead of HTTP",
         [](int socket, int turn) { return turn == 0 && SendText(socket, std::string(100, '\x07') + "\r\n\r\n"); },
         "Serwer odpowiedział w nieznanej postaci albo jego adres nie zaczyna się od http:// ani https://."},
        {"a connection closed at once", [](int, int) { return false; }, "Połączenie z serwerem zostało przerwane."},
    };
    TTransportOptions options;
    options.Timeout = 5s;
    options.TotalTimeout = 2s;
    options.MaxReplyBytes = 1024 * 1024;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        THostileServer server(test.script);
        THttpTransport transport;
        const auto started = std::chrono::steady_clock::now();
        try {
            transport.PostForm(server.Url(), "action=1", options);
            ADD_FAILURE() << "answered";
        } catch (const EConnectError& error) {
            EXPECT_EQ(std::string(error.what()), test.text);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    }
}

// Before, a 1 MB error text made a dialog taller than the screen.
TEST(HostileServer, AFailureTextOfTheServerIsCutToWhatADialogShows)
{
    const std::string huge(1000 * 1000, 'y');
    struct Case
    {
        const char* name;
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"a short text", "Brak uprawnień.", "Brak uprawnień."},
        {"a megabyte", huge, std::string(Network::MaxFailureMessageBytes, 'y') + "…"},
        // 999 bytes, then a letter of two: the cut falls before it, never inside it.
        {"a cut inside a letter", std::string(999, 'z') + "ą" + huge, std::string(999, 'z') + "…"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Network::TCheckedReply reply =
            Network::CheckReply("FAIL\r\n36\r\n" + test.message + "\r\nx\r\n", false);
        ASSERT_TRUE(reply.IsFailure);
        EXPECT_EQ(reply.FailureMessage, test.shown);
    }
}
