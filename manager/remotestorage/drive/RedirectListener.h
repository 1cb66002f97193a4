#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The loopback listener of the OAuth redirect: an HTTP server on 127.0.0.1 only, answering GET on
// any path through the handler, on a thread of its own. Stop (and the destructor) end it and wait
// for a handler still running.
namespace Remotefilestorage {

struct TRedirectReply
{
    int Status = 204;
    // An HTML page in UTF-8; empty: no body.
    std::string Page;
};

class TRedirectListener
{
public:
    // Takes the request's query text (after "?", as sent).
    using THandler = std::function<TRedirectReply(const std::string& query)>;

    TRedirectListener();
    ~TRedirectListener();
    TRedirectListener(const TRedirectListener&) = delete;
    TRedirectListener& operator=(const TRedirectListener&) = delete;

    // False when the port cannot be bound.
    bool Start(std::uint16_t port, THandler handler);
    void Stop();
    std::uint16_t Port() const { return FPort; }

private:
    std::unique_ptr<httplib::Server> FServer;
    std::thread FThread;
    std::uint16_t FPort = 0;
};

} // namespace Remotefilestorage
