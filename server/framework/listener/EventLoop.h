#pragma once

#include "server/framework/http/HttpListener.h"
#include "server/framework/listener/BodyBudget.h"
#include "server/framework/listener/ConnectionShares.h"
#include "server/framework/listener/HttpRequestParser.h"
#include "server/framework/listener/RequestWorkers.h"
#include "server/framework/listener/ServerTlsContext.h"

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

class TEventLoop;

// What the event loops of one listener share; the listener owns it and outlives its loops.
struct TEventLoopShared
{
    THttpListener::THandler Handler;
    std::unique_ptr<TServerTlsContext> Tls;
    THttpRequestParser::TLimits Limits;
    int ListenFd = -1;
    std::unique_ptr<TConnectionShares> Shares;
    // By their index, the one TConnectionShares names.
    std::vector<TEventLoop*> Loops;
    // Requests given to the workers whose reply is not yet taken back by their loop.
    std::atomic<std::size_t> InWorkers = 0;
    // Workers waiting on their connection for its next request.
    std::atomic<std::size_t> LingeringWorkers = 0;
    // Large bodies or replies were handled since memory was last given back.
    std::atomic<bool> LargeSinceTrim = false;
    // When a loop last took a reply from the workers (steady clock ticks): memory goes back only
    // after a quiet spell, not between the requests of a client that asks for one large reply after
    // another, each of which would take every page anew from the system.
    std::atomic<std::chrono::steady_clock::rep> LastReplyTaken = 0;
    std::unique_ptr<TBodyBudget> Budget;
    std::unique_ptr<TRequestWorkers> Workers;
};

// One thread of the listener (TEventListener says what it does and its limits): takes its share of
// new connections from the listening socket and serves them, edge-triggered, each state reading or
// writing until the socket would block.
//
// Threads: Start, Stop and the destructor on the listener's owner; Wake from any thread.
class TEventLoop
{
public:
    // Velmocommons::Exception when the system gives no event queue.
    // index: the loop's place in shared.Loops.
    TEventLoop(TEventLoopShared& shared, std::size_t index);
    // Stopped first; closes the loop's connections.
    ~TEventLoop();
    TEventLoop(const TEventLoop&) = delete;
    TEventLoop& operator=(const TEventLoop&) = delete;

    void Start();
    // Returns once the thread has ended; the requests with the workers go on.
    void Stop();
    // Replies or budget are ready: the thread looks at them on its next turn.
    void Wake();
    // Closes the connection on the next turn if it is still in the idle spell of the ticket, to make
    // room for another.
    void Evict(std::uint64_t id, std::uint64_t ticket);
    // Whether the worker that answered a connection's requests-th request may wait on it for the next:
    // only on a connection that has carried a request before, one a client keeps. A client that
    // opens a connection for each request (a guesser that must not be tied to one) sends no next one,
    // and each of its connections would hold a worker and a waiting place until the client closes it,
    // while a kept connection whose place they took waits for the loop.
    static bool MayWaitForNextRequest(std::size_t requests);

private:
    using TClock = std::chrono::steady_clock;
    // Parked: the handler left the reply for later (THttpParkedReply); only the peer's end is watched.
    enum class TState { Handshake, Idle, Head, Body, Budget, Processing, Parked, Writing, Lingering };
    struct TConnection;
    class TParkedReply;
    // A request given to a worker.
    struct TJob
    {
        std::optional<TBodyBudget::TReservation> Reservation;
        THttpRequestInfo Request;
    };
    enum class TCompletionKind
    {
        // A worker's reply, written in part or whole.
        Reply,
        // A worker gave the connection back with its reply parked.
        Parked,
        // A parked reply's answer.
        Answer,
    };
    struct TCompletion
    {
        TCompletionKind Kind;
        std::uint64_t Id;
        std::string Head;
        std::string Body;
        // Bytes of the reply the worker could write at once.
        std::size_t Sent;
        bool Close;
        // The socket failed: the client is gone.
        bool Failed;
    };

    void Loop();
    void Accept();
    // Registers the socket with the loop's queue, or changes what it waits for (events: EPOLLIN and
    // EPOLLOUT, EPOLLRDHUP, or none: errors and the peer's end only).
    void Watch(int fd, std::uint64_t id, int operation, std::uint32_t events);
    void Advance(TConnection& connection);
    void Handshake(TConnection& connection);
    void ReadRequest(TConnection& connection);
    // Moves the connection on with the bytes it has buffered; false when they hold no whole head yet.
    bool TakeHead(TConnection& connection);
    void StartBody(TConnection& connection);
    void ReadBody(TConnection& connection);
    // Grows a large body's reservation to hold bytes more; false when the connection has to wait.
    bool Reserve(TConnection& connection, std::size_t bytes);
    void Dispatch(TConnection& connection);
    // On a worker: answers the job's request and the ones the client sends at once after it (see
    // TakeNextRequest), then gives the connection back to the loop.
    void Serve(TConnection& connection, std::shared_ptr<TJob> job, bool keepAlive, bool large);
    // On a worker whose reply was written whole: the connection's next request, when it comes whole
    // within a moment; null otherwise, the bytes read kept in the connection's buffer, and
    // loopNeeded set when the loop must look at the connection at once.
    std::shared_ptr<TJob> TakeNextRequest(TConnection& connection, bool& keepAlive, bool& loopNeeded);
    // The request whose bytes are all buffered; loopNeeded when only the loop can go on with them.
    std::shared_ptr<TJob> TakeBufferedRequest(TConnection& connection, bool& keepAlive, bool& loopNeeded);
    // On the worker, for the handler: the connection's parked reply.
    std::shared_ptr<THttpParkedReply> Park(TConnection& connection);
    // On the worker once the handler has parked: gives the connection to the loop, watched for the
    // peer's end only; false when the answer came already (then in content).
    bool HandOver(TConnection& connection, bool keepAlive, std::string& content);
    // From any thread: a parked reply's answer for the loop to send.
    void PostAnswer(std::uint64_t id, std::string content, bool keepAlive);
    void TakeParked(TConnection& connection);
    void WriteReply(TConnection& connection);
    void Reply(TConnection& connection, std::string head, std::string body, bool close);
    void ReplyError(TConnection& connection, int status);
    void Close(TConnection& connection);
    void TakeCompletions();
    void TakeEvictions();
    // The connection waits for its next request until the idle limit.
    void BecomeIdle(TConnection& connection);
    void LeaveIdle(TConnection& connection);
    void RetryBudgetWaiters();
    void Sweep();
    void ReturnMemory();
    void RemoveClosed();

    TEventLoopShared& FShared;
    const std::size_t FIndex;
    int FEpollFd = -1;
    int FWakeFd = -1;
    std::atomic<bool> FStopping = false;
    // The wake-up is written and not yet taken: more completions need not write it again.
    std::atomic<bool> FWakePending = false;
    bool FAcceptPaused = false;
    TClock::time_point FNextSweep;

    std::unordered_map<std::uint64_t, std::unique_ptr<TConnection>> FConnections;
    std::vector<std::uint64_t> FClosed;
    // Connections that stopped reading to give the others a turn.
    std::vector<std::uint64_t> FResume;
    std::deque<std::uint64_t> FBudgetWaiters;
    std::uint64_t FNextId = 2;
    std::vector<char> FBuffer;

    std::mutex FCompletionMutex;
    std::vector<TCompletion> FCompletions;
    // Connections of this loop that other loops chose to close: id and idle ticket.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> FEvictions;
    std::thread FThread;
};

} // namespace Velmoserver
