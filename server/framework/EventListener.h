#pragma once

#include "server/framework/BodyBudget.h"
#include "server/framework/HttpListener.h"
#include "server/framework/HttpRequestParser.h"
#include "server/framework/RequestWorkers.h"
#include "server/framework/ServerTlsContext.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Velmoserver {

// The event-driven HTTP(S) listener behind THttpListener. One thread waits on every connection at
// once (epoll, non-blocking sockets, TLS handshakes and reads that never wait), reads each request
// whole and only then gives it to the request workers; it writes their replies as the clients take
// them. So clients that send slowly or not at all cost a socket and a few bytes, never a worker.
//
// Limits: a connection with no request under way is closed after IdleSeconds; a request (TLS
// handshake and head) must arrive within HeadSeconds, and its body at MinBytesPerSecond or more
// (408 otherwise); replies must be taken at that rate too. Bodies in flight share a budget of
// BodyBudgetBytes: a request beyond it waits up to BudgetWaitSeconds, then gets 503. Connections over
// MaxConnections (less when the process may open fewer files) are closed at once. After an error
// reply the listener reads and drops what the client still sends for up to LingerSeconds, so that the
// client sees the reply rather than a reset.
//
// Threads: constructed and destroyed on one thread; the handler runs on the workers.
class TEventListener
{
public:
    using THandler = THttpListener::THandler;

    static constexpr int IdleSeconds = 5;
    static constexpr int HeadSeconds = 10;
    static constexpr std::size_t MinBytesPerSecond = 64 * 1024;
    static constexpr std::size_t MaxConnections = 10000;
    static constexpr std::size_t BodyBudgetBytes = 8 * THttpListener::MaxRequestBytes;
    static constexpr int BudgetWaitSeconds = 5;
    static constexpr int LingerSeconds = 2;

    // Binds the address and port (0: a free one) and serves at once; tls null serves plain HTTP.
    // Velmocommons::Exception "Cannot bind address:port: reason" when the socket cannot be had.
    TEventListener(THandler handler, const std::string& address, int port,
                   std::unique_ptr<TServerTlsContext> tls);
    // Stops accepting, lets the workers end the requests under way and closes every connection.
    ~TEventListener();
    TEventListener(const TEventListener&) = delete;
    TEventListener& operator=(const TEventListener&) = delete;

    int Port() const { return FPort; }

private:
    using TClock = std::chrono::steady_clock;
    enum class TState { Handshake, Idle, Head, Body, Budget, Processing, Writing, Lingering };
    struct TConnection;
    struct TCompletion
    {
        std::uint64_t Id;
        std::string Reply;
        bool Close;
    };

    void Bind(const std::string& address, int port);
    void Loop();
    void Accept();
    void Advance(TConnection& connection);
    void Handshake(TConnection& connection);
    void ReadRequest(TConnection& connection);
    // False when the buffered bytes hold no complete head yet.
    bool TakeHead(TConnection& connection);
    void StartBody(TConnection& connection);
    void BeginBody(TConnection& connection, TBodyBudget::TReservation reservation);
    void Dispatch(TConnection& connection);
    void WriteReply(TConnection& connection);
    void Reply(TConnection& connection, std::string reply, bool close);
    void ReplyError(TConnection& connection, int status);
    void Close(TConnection& connection);
    void Block(TConnection& connection, int want);
    void UpdateInterest(TConnection& connection);
    void TakeCompletions();
    void RetryBudgetWaiters();
    void Sweep();
    void ReturnMemory();
    void Wake();
    void RemoveClosed();

    THandler FHandler;
    std::unique_ptr<TServerTlsContext> FTls;
    THttpRequestParser::TLimits FLimits;
    std::size_t FMaxConnections = MaxConnections;
    int FListenFd = -1;
    int FEpollFd = -1;
    int FWakeFd = -1;
    int FPort = 0;
    std::atomic<bool> FStopping = false;
    bool FAcceptPaused = false;
    TClock::time_point FNextSweep;

    std::unordered_map<std::uint64_t, std::unique_ptr<TConnection>> FConnections;
    std::vector<std::uint64_t> FClosed;
    std::deque<std::uint64_t> FBudgetWaiters;
    std::uint64_t FNextId = 2;
    std::vector<char> FBuffer;

    std::mutex FCompletionMutex;
    std::vector<TCompletion> FCompletions;
    // Requests given to the workers whose reply is not yet taken by this thread.
    std::atomic<std::size_t> FInWorkers = 0;
    // Large bodies or replies were handled since memory was last given back.
    bool FLargeSinceTrim = false;

    TBodyBudget FBudget;
    std::unique_ptr<TRequestWorkers> FWorkers;
    std::thread FThread;
};

} // namespace Velmoserver
