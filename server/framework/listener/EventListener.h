#pragma once

#include "server/framework/http/HttpListener.h"
#include "server/framework/listener/EventLoop.h"
#include "server/framework/listener/ServerTlsContext.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Velmoserver {

// The event-driven HTTP(S) listener behind THttpListener. A few threads (TEventLoop) wait on every
// connection at once (epoll, non-blocking sockets, TLS handshakes and reads that never wait), read
// each request whole and only then give it to the request workers, which write the reply at once; a
// client slow to take it is served by the loop. So clients that send slowly or not at all cost a
// socket and a few bytes, never a worker. A worker whose reply went out whole waits a moment on the
// kept connection and serves the next request itself when it comes whole and small (at most half of
// the workers wait so, and only on a connection that has carried a request before), as busy clients
// send one request after another. A handler may park its reply
// (THttpParkedReply): its worker goes back at once, and the loop keeps the connection, watched for the
// peer's end only, until the answer comes from another thread.
//
// Limits: a connection with no request under way is closed after IdleSeconds; a request's TLS
// handshake and head must arrive within HeadSeconds, and after that grace its body must keep up an
// average of MinBytesPerSecond, and that rate over each StallWindowSeconds as well, so that a body
// sent fast and then stalled holds its budget for seconds only (408 otherwise, and its budget goes
// back); replies must be taken at the average rate too. Bodies over SmallBodyBytes in flight share a budget
// of BodyBudgetBytes, reserved as their bytes arrive, one client address at most a BodyShareDivisor-th of it:
// a body whose next bytes do not fit waits up to BudgetWaitSeconds, then gets 503; beyond its address's share
// only the body that holds the most of it waits, and the others get 503 at once (TBodyBudget). Connections
// over MaxConnections (less when the process may open fewer files) or over the cap of their address are let
// in only when an idle connection gives way (TConnectionShares), else closed at once. After an error reply
// the listener reads and drops what the client still sends for up to LingerSeconds, so that the
// client sees the reply rather than a reset. What a large request took goes back to the system as
// it ends, and what large replies took once no reply has come for a second.
//
// Threads: constructed and destroyed on one thread; the handler runs on the workers.
class TEventListener
{
public:
    using THandler = THttpListener::THandler;
    using TClock = std::chrono::steady_clock;

    static constexpr int IdleSeconds = 5;
    static constexpr int HeadSeconds = 10;
    static constexpr std::size_t MinBytesPerSecond = 64 * 1024;
    static constexpr int StallWindowSeconds = 5;
    static constexpr std::size_t SmallBodyBytes = 64 * 1024;
    static constexpr std::size_t BodyBudgetBytes = 8 * THttpListener::MaxRequestBytes;
    static constexpr std::size_t BodyShareDivisor = 4;
    static constexpr int BudgetWaitSeconds = 5;
    static constexpr int LingerSeconds = 2;

    // Binds the address and port (0: a free one) and serves at once; tls null serves plain HTTP.
    // Velmocommons::Exception "Cannot bind address:port: reason" when the socket cannot be had.
    TEventListener(THandler handler, const std::string& address, int port,
                   std::unique_ptr<TServerTlsContext> tls, const THttpListener::TConnectionLimits& limits);
    // Stops accepting, lets the workers end the requests under way and closes every connection.
    ~TEventListener();
    TEventListener(const TEventListener&) = delete;
    TEventListener& operator=(const TEventListener&) = delete;

    int Port() const { return FPort; }

private:
    void Bind(const std::string& address, int port);

    TEventLoopShared FShared;
    int FPort = 0;
    std::atomic<bool> FStopping = false;
    std::vector<std::unique_ptr<TEventLoop>> FLoops;
};

} // namespace Velmoserver
