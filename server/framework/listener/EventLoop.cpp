#include "server/framework/listener/EventLoop.h"

#include "server/framework/listener/EventListener.h"

#include "server/framework/listener/HttpReplyHead.h"
#include "server/framework/listener/SocketStream.h"
#include "shared/foundation/application/Exceptions.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Velmoserver {

namespace {

constexpr std::uint64_t ListenKey = 0;
constexpr std::uint64_t WakeKey = 1;
constexpr std::size_t ReadChunk = 64 * 1024;
constexpr std::size_t MaxReadPerTurn = 16 * ReadChunk;
// A body or reply of this size is worth giving its memory back for once the server is quiet.
constexpr std::size_t LargeBytes = 1024 * 1024;
constexpr auto SweepInterval = std::chrono::milliseconds(100);
// How long no reply may have come from the workers before large replies' memory goes back.
constexpr auto QuietBeforeTrim = std::chrono::seconds(1);
// How long a worker that has written a reply waits for the connection's next request, and the bytes
// it reads while it waits.
constexpr auto LingerTime = std::chrono::milliseconds(2);
constexpr std::size_t LingerReadChunk = 16 * 1024;
constexpr std::size_t MaxLingerBytes = TEventListener::SmallBodyBytes + 16 * 1024;
// What a connection is watched for: everything while the loop reads or writes it, its peer's end
// while its reply is parked, and errors only while a worker has it.
constexpr std::uint32_t ReadWrite = EPOLLIN | EPOLLOUT;
constexpr std::uint32_t PeerEnd = EPOLLRDHUP;
constexpr std::uint32_t ErrorsOnly = 0;

bool IsFormBody(const std::string& contentType)
{
    return contentType.empty() || contentType.starts_with("application/x-www-form-urlencoded");
}

std::string AddressText(const sockaddr_storage& address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    return text;
}

// Whether a body or reply started at started has moved fewer bytes than the slowest rate allowed,
// after a grace of HeadSeconds.
bool FallsBehind(std::chrono::steady_clock::time_point started, std::size_t bytes,
                 std::chrono::steady_clock::time_point now)
{
    const double seconds = std::chrono::duration<double>(now - started).count() - TEventListener::HeadSeconds;
    return seconds > 0 && static_cast<double>(bytes) < seconds * TEventListener::MinBytesPerSecond;
}

// Whether a body has moved fewer bytes over its last StallWindowSeconds than the slowest rate allows
// over them, once the head's grace has passed: a body sent fast and then stalled ends within the
// window, not only once its average since the start falls behind.
template <typename TConnectionT>
bool Stalls(TConnectionT& connection, std::chrono::steady_clock::time_point now)
{
    if (now < connection.Started + std::chrono::seconds(TEventListener::HeadSeconds)) {
        return false;
    }
    const std::size_t bytes = connection.Body.size();
    if (connection.WindowStart == std::chrono::steady_clock::time_point{}) {
        connection.WindowStart = now;
        connection.WindowBytes = bytes;
        return false;
    }
    if (now - connection.WindowStart < std::chrono::seconds(TEventListener::StallWindowSeconds)) {
        return false;
    }
    const bool stalled =
        bytes - connection.WindowBytes < TEventListener::MinBytesPerSecond * TEventListener::StallWindowSeconds;
    connection.WindowStart = now;
    connection.WindowBytes = bytes;
    return stalled;
}

// The socket cannot go on now and will say when it can (the connection is registered edge-triggered).
bool MustWait(TSocketStream::TIo io)
{
    return io == TSocketStream::TIo::WantRead || io == TSocketStream::TIo::WantWrite;
}

// Writes a reply's bytes from sent on, head then body, until all are written or the socket cannot
// go on.
TSocketStream::TIo WriteFrom(TSocketStream& stream, std::string_view head, std::string_view body,
                             std::size_t& sent)
{
    while (sent < head.size() + body.size()) {
        const bool inHead = sent < head.size();
        std::size_t done = 0;
        const TSocketStream::TIo io = stream.Write(inHead ? head.substr(sent) : std::string_view(),
                                                   body.substr(inHead ? 0 : sent - head.size()), done);
        sent += done;
        if (io != TSocketStream::TIo::Done) {
            return io;
        }
    }
    return TSocketStream::TIo::Done;
}

} // namespace

struct TEventLoop::TConnection
{
    TConnection(std::uint64_t id, int fd, SSL* ssl, std::string remoteAddress,
                const THttpRequestParser::TLimits& limits)
        : Id(id), Stream(fd, ssl), RemoteAddress(std::move(remoteAddress)), Parser(limits)
    {
    }

    std::uint64_t Id;
    TSocketStream Stream;
    std::string RemoteAddress;
    TState State = TState::Idle;
    bool Closed = false;
    TClock::time_point Deadline;
    // When the request's first byte came, or its reply began.
    TClock::time_point Started;
    TClock::time_point BudgetGiveUp;
    // The body's current window of the stall rule (none yet: the epoch), and its bytes at its start.
    TClock::time_point WindowStart;
    std::size_t WindowBytes = 0;
    // The bytes the body waits to have reserved.
    std::size_t BudgetWanted = 0;
    // Its ticket among the idle connections while it waits for a request; 0 otherwise.
    std::uint64_t IdleTicket = 0;
    THttpRequestParser Parser;
    // Received bytes not yet taken: a head under way, or the start of the next request.
    std::string In;
    std::string Body;
    std::optional<TBodyBudget::TReservation> Reservation;
    std::string OutHead;
    std::string OutBody;
    // Bytes of the head and then the body written.
    std::size_t Sent = 0;
    bool CloseAfterReply = false;
    // The socket stirred while a worker had the request: the worker wakes the loop when done.
    std::atomic<bool> Stirred = false;
    // Made by the worker when its handler parks the reply, then the loop's until the answer is taken.
    std::shared_ptr<TParkedReply> Parked;
    // Requests handed to the handler so far.
    std::size_t Requests = 0;
};

class TEventLoop::TParkedReply final : public THttpParkedReply
{
public:
    TParkedReply(TEventLoop& loop, std::uint64_t id) : FLoop(loop), FId(id) {}

    void Answer(std::string content) override
    {
        const std::lock_guard lock(FLock);
        if (FStage == TStage::Handing) {
            FEarly = std::move(content);
            FStage = TStage::Answered;
        } else if (FStage == TStage::Parked) {
            FStage = TStage::Answered;
            FLoop.PostAnswer(FId, std::move(content), FKeepAlive);
        }
    }

    void OnGone(std::function<void()> gone) override
    {
        std::unique_lock lock(FLock);
        if (FStage != TStage::Gone) {
            FGone = std::move(gone);
            return;
        }
        lock.unlock();
        gone();
    }

    // On the worker: true once the connection is the loop's, told by notice under the reply's lock,
    // so that an answer is queued after it; false when the answer came first (then in content).
    template <typename TNotice>
    bool HandOver(bool keepAlive, std::string& content, const TNotice& notice)
    {
        const std::lock_guard lock(FLock);
        if (FStage == TStage::Answered) {
            content = std::move(FEarly);
            return false;
        }
        FKeepAlive = keepAlive;
        FStage = TStage::Parked;
        notice();
        return true;
    }

    // On the loop: the client has gone, or the loop ends; an answer given later is dropped.
    void Abandon()
    {
        std::function<void()> gone;
        {
            const std::lock_guard lock(FLock);
            if (FStage == TStage::Answered || FStage == TStage::Gone) {
                return;
            }
            FStage = TStage::Gone;
            gone = std::move(FGone);
        }
        if (gone) {
            gone();
        }
    }

private:
    enum class TStage { Handing, Parked, Answered, Gone };

    TEventLoop& FLoop;
    const std::uint64_t FId;
    std::mutex FLock;
    TStage FStage = TStage::Handing;
    bool FKeepAlive = false;
    std::string FEarly;
    std::function<void()> FGone;
};

TEventLoop::TEventLoop(TEventLoopShared& shared, std::size_t index)
    : FShared(shared), FIndex(index), FEpollFd(::epoll_create1(EPOLL_CLOEXEC)),
      FWakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), FBuffer(ReadChunk)
{
    if (FEpollFd < 0 || FWakeFd < 0) {
        const int error = errno;
        for (const int fd : {FEpollFd, FWakeFd}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        throw Velmocommons::Exception(std::string("Cannot watch connections: ") + std::strerror(error));
    }
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = WakeKey;
    ::epoll_ctl(FEpollFd, EPOLL_CTL_ADD, FWakeFd, &event);
    // Every loop waits on the listening socket; the system wakes one of them for a new connection.
    event.events = EPOLLIN | EPOLLEXCLUSIVE;
    event.data.u64 = ListenKey;
    ::epoll_ctl(FEpollFd, EPOLL_CTL_ADD, FShared.ListenFd, &event);
}

TEventLoop::~TEventLoop()
{
    Stop();
    for (const auto& [id, connection] : FConnections) {
        if (connection->Parked) {
            connection->Parked->Abandon();
        }
        FShared.Shares->Remove(connection->RemoteAddress, connection->IdleTicket);
    }
    FConnections.clear();
    ::close(FEpollFd);
    ::close(FWakeFd);
}

void TEventLoop::Start()
{
    FThread = std::thread([this] { Loop(); });
    ::pthread_setname_np(FThread.native_handle(), "kv-listener");
}

void TEventLoop::Stop()
{
    if (FThread.joinable()) {
        FStopping = true;
        Wake();
        FThread.join();
    }
}

void TEventLoop::Wake()
{
    if (FWakePending.exchange(true)) {
        return;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(FWakeFd, &one, sizeof one);
}

void TEventLoop::Evict(std::uint64_t id, std::uint64_t ticket)
{
    {
        const std::lock_guard lock(FCompletionMutex);
        FEvictions.emplace_back(id, ticket);
    }
    Wake();
}

void TEventLoop::Loop()
{
    std::vector<epoll_event> events(256);
    while (!FStopping) {
        const int count = ::epoll_wait(FEpollFd, events.data(), static_cast<int>(events.size()),
                                       FResume.empty() ? static_cast<int>(SweepInterval.count()) : 0);
        for (int i = 0; i < count; ++i) {
            const std::uint64_t key = events[i].data.u64;
            if (key == ListenKey) {
                Accept();
            } else if (key == WakeKey) {
                std::uint64_t value = 0;
                [[maybe_unused]] const ssize_t got = ::read(FWakeFd, &value, sizeof value);
            } else if (const auto found = FConnections.find(key);
                       found != FConnections.end() && !found->second->Closed) {
                TConnection& connection = *found->second;
                // A peer that is gone is noticed even while its request waits; one whose request
                // runs is left to its worker, whose write fails.
                const bool gone = (events[i].events & (EPOLLERR | EPOLLHUP)) != 0;
                if (connection.State == TState::Parked) {
                    if (gone || (events[i].events & EPOLLRDHUP) != 0) {
                        Close(connection);
                    }
                } else if (gone && (connection.State == TState::Budget || connection.State == TState::Writing)) {
                    Close(connection);
                } else if (connection.State == TState::Processing) {
                    connection.Stirred = true;
                } else {
                    Advance(connection);
                }
            }
        }
        std::vector<std::uint64_t> resumed;
        resumed.swap(FResume);
        for (const std::uint64_t id : resumed) {
            if (const auto found = FConnections.find(id);
                found != FConnections.end() && !found->second->Closed) {
                Advance(*found->second);
            }
        }
        TakeCompletions();
        TakeEvictions();
        RetryBudgetWaiters();
        if (TClock::now() >= FNextSweep) {
            Sweep();
            FNextSweep = TClock::now() + SweepInterval;
        }
        RemoveClosed();
    }
}

void TEventLoop::Accept()
{
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd = ::accept4(FShared.ListenFd, reinterpret_cast<sockaddr*>(&address), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: stop watching the socket until the next sweep, or the loop spins.
                ::epoll_ctl(FEpollFd, EPOLL_CTL_DEL, FShared.ListenFd, nullptr);
                FAcceptPaused = true;
            }
            if (errno == ECONNABORTED || errno == EINTR) {
                continue;
            }
            return;
        }
        std::string remoteAddress = AddressText(address);
        std::optional<TConnectionShares::TConnectionKey> victim;
        if (!FShared.Shares->Admit(remoteAddress, victim)) {
            ::close(fd);
            continue;
        }
        if (victim) {
            FShared.Loops[victim->Loop]->Evict(victim->Id, victim->Ticket);
        }
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL* ssl = FShared.Tls ? FShared.Tls->NewSession() : nullptr;
        if (FShared.Tls && !ssl) {
            FShared.Shares->Remove(remoteAddress, 0);
            ::close(fd);
            continue;
        }
        const std::uint64_t id = FNextId++;
        auto connection =
            std::make_unique<TConnection>(id, fd, ssl, std::move(remoteAddress), FShared.Limits);
        if (FShared.Tls) {
            connection->State = TState::Handshake;
            connection->Deadline = TClock::now() + std::chrono::seconds(TEventListener::HeadSeconds);
        } else {
            BecomeIdle(*connection);
        }
        // Edge-triggered: every state reads or writes until the socket would block, and a state that
        // waits (for a worker, for the budget) tries again when it ends.
        Watch(fd, id, EPOLL_CTL_ADD, ReadWrite);
        FConnections.emplace(id, std::move(connection));
    }
}

void TEventLoop::Watch(int fd, std::uint64_t id, int operation, std::uint32_t events)
{
    epoll_event event{};
    event.events = events | EPOLLET;
    event.data.u64 = id;
    ::epoll_ctl(FEpollFd, operation, fd, &event);
}

void TEventLoop::Advance(TConnection& connection)
{
    for (;;) {
        const TState before = connection.State;
        switch (connection.State) {
        case TState::Handshake:
            Handshake(connection);
            break;
        case TState::Idle:
        case TState::Head:
        case TState::Body:
        case TState::Lingering:
            ReadRequest(connection);
            break;
        case TState::Writing:
            WriteReply(connection);
            break;
        case TState::Budget:
        case TState::Processing:
        case TState::Parked:
            return;
        }
        if (connection.Closed || connection.State == before) {
            return;
        }
    }
}

void TEventLoop::Handshake(TConnection& connection)
{
    const TSocketStream::TIo io = connection.Stream.Handshake();
    if (io == TSocketStream::TIo::Done) {
        BecomeIdle(connection);
    } else if (!MustWait(io)) {
        Close(connection);
    }
}

void TEventLoop::ReadRequest(TConnection& connection)
{
    const TState state = connection.State;
    if (state == TState::Body) {
        ReadBody(connection);
        return;
    }
    if (state != TState::Lingering && TakeHead(connection)) {
        return;
    }
    for (std::size_t taken = 0;; taken += FBuffer.size()) {
        // One fast sender must not keep the thread from the other connections for long; the socket
        // stays readable and is read again on the next turn.
        if (taken >= MaxReadPerTurn) {
            FResume.push_back(connection.Id);
            return;
        }
        std::size_t got = 0;
        const TSocketStream::TIo io = connection.Stream.Read(FBuffer.data(), FBuffer.size(), got);
        if (io != TSocketStream::TIo::Done) {
            // When the peer ended the stream, whatever it had not sent whole is dropped.
            if (!MustWait(io)) {
                Close(connection);
            }
            return;
        }
        const std::string_view received(FBuffer.data(), got);
        if (state == TState::Lingering) {
            continue;
        }
        connection.In.append(received);
        if (TakeHead(connection)) {
            return;
        }
    }
}

bool TEventLoop::TakeHead(TConnection& connection)
{
    if (connection.In.empty()) {
        return false;
    }
    if (connection.State == TState::Idle) {
        LeaveIdle(connection);
        connection.State = TState::Head;
        connection.Started = TClock::now();
        connection.Deadline = connection.Started + std::chrono::seconds(TEventListener::HeadSeconds);
        return true;
    }
    switch (connection.Parser.Parse(connection.In)) {
    case THttpRequestParser::TResult::NeedMore:
        return false;
    case THttpRequestParser::TResult::Failed:
        ReplyError(connection, connection.Parser.FailureStatus());
        return true;
    case THttpRequestParser::TResult::Complete:
        connection.In.erase(0, connection.Parser.HeadLength());
        StartBody(connection);
        return true;
    }
    return false;
}

void TEventLoop::StartBody(TConnection& connection)
{
    const THttpRequestHead& head = connection.Parser.Head();
    if (head.ContentLength == 0) {
        Dispatch(connection);
        return;
    }
    // Small bodies are not held back, so that clients' everyday requests go on beside large ones.
    if (head.ContentLength > TEventListener::SmallBodyBytes) {
        connection.Reservation = FShared.Budget->Open(connection.RemoteAddress);
    } else {
        connection.Body.reserve(head.ContentLength);
    }
    connection.State = TState::Body;
    connection.WindowStart = {};
    if (head.ExpectsContinue && connection.In.empty()) {
        // 25 bytes into an empty send buffer: written whole, or the peer is gone.
        const std::string_view interim = HttpContinueReply;
        std::size_t done = 0;
        if (connection.Stream.Write(interim.data(), interim.size(), done) != TSocketStream::TIo::Done ||
            done != interim.size()) {
            Close(connection);
        }
    }
}

void TEventLoop::ReadBody(TConnection& connection)
{
    const std::size_t length = connection.Parser.Head().ContentLength;
    for (std::size_t taken = 0;;) {
        // Bytes read with the head come first.
        if (!connection.In.empty()) {
            const std::size_t buffered = std::min(connection.In.size(), length - connection.Body.size());
            if (!Reserve(connection, buffered)) {
                return;
            }
            connection.Body.append(connection.In, 0, buffered);
            connection.In.erase(0, buffered);
        }
        if (connection.Body.size() == length) {
            Dispatch(connection);
            return;
        }
        // One fast sender must not keep the thread from the other connections for long.
        if (taken >= MaxReadPerTurn) {
            FResume.push_back(connection.Id);
            return;
        }
        // Never past the body: what follows is the next request's, read in its own state.
        const std::size_t wanted = std::min(FBuffer.size(), length - connection.Body.size());
        if (!Reserve(connection, wanted)) {
            return;
        }
        std::size_t got = 0;
        const TSocketStream::TIo io = connection.Stream.Read(FBuffer.data(), wanted, got);
        if (io != TSocketStream::TIo::Done) {
            if (!MustWait(io)) {
                Close(connection);
            }
            return;
        }
        connection.Body.append(FBuffer.data(), got);
        taken += got;
    }
}

bool TEventLoop::Reserve(TConnection& connection, std::size_t bytes)
{
    if (!connection.Reservation) {
        return true;
    }
    const std::size_t needed = connection.Body.size() + bytes;
    const std::size_t held = connection.Reservation->Bytes();
    if (needed <= held || connection.Reservation->TryGrow(needed - held)) {
        // One allocation of the stated length once its bytes come: the body is never copied while it
        // grows, and its pages cost memory only as they are written.
        connection.Body.reserve(connection.Parser.Head().ContentLength);
        return true;
    }
    if (!connection.Reservation->ShouldWait(needed - held)) {
        // Bodies of one address that each hold part of its share would wait for each other.
        ReplyError(connection, 503);
        return false;
    }
    connection.State = TState::Budget;
    connection.BudgetWanted = needed - held;
    connection.BudgetGiveUp = TClock::now() + std::chrono::seconds(TEventListener::BudgetWaitSeconds);
    FBudgetWaiters.push_back(connection.Id);
    return false;
}

void TEventLoop::Dispatch(TConnection& connection)
{
    const THttpRequestHead& head = connection.Parser.Head();
    auto job = std::make_shared<TJob>();
    job->Reservation = std::move(connection.Reservation);
    connection.Reservation.reset();
    job->Request.RemoteAddress = connection.RemoteAddress;
    const bool large = connection.Body.size() >= LargeBytes;
    if (large) {
        FShared.LargeSinceTrim = true;
    }
    if (IsFormBody(head.ContentType)) {
        job->Request.FormBody = std::move(connection.Body);
    }
    connection.Body = std::string();
    const bool keepAlive = head.KeepAlive;
    connection.Parser.Reset();
    connection.State = TState::Processing;
    connection.Stirred = false;
    ++FShared.InWorkers;
    // The worker reads the client's next requests while it has the connection: this thread is not
    // woken for them.
    Watch(connection.Stream.Fd(), connection.Id, EPOLL_CTL_MOD, ErrorsOnly);
    // While the request is processed only its worker touches the socket (and the connection's
    // buffered bytes and parser): it writes the reply at once, and this thread takes over what the
    // client could not take yet.
    FShared.Workers->Run([this, &connection, keepAlive, large, job = std::move(job)]() mutable {
        Serve(connection, std::move(job), keepAlive, large);
    });
}

void TEventLoop::Serve(TConnection& connection, std::shared_ptr<TJob> job, bool keepAlive, bool large)
{
    // The connection needs the loop's turn at once (bytes are buffered, or the peer has gone).
    bool loopNeeded = false;
    for (;;) {
        ++connection.Requests;
        THttpResponseInfo response;
        response.Park = [this, &connection] { return Park(connection); };
        int status = 200;
        try {
            FShared.Handler(job->Request, response);
        } catch (...) {
            status = 500;
            response.Content.clear();
        }
        if (connection.Parked) {
            if (status == 200 && HandOver(connection, keepAlive, response.Content)) {
                return;
            }
            // Answered before the handler returned, or the handler failed after it parked.
            connection.Parked->Abandon();
            connection.Parked.reset();
        }
        // The body and its share of the budget go before the reply is made; what a large body and
        // its fields took goes back to the system at once, for each worker's arena keeps what it
        // freed, and a server that is never quiet would otherwise keep every arena's at its largest.
        job.reset();
        if (large) {
            ::malloc_trim(0);
        }
        std::string head = HttpReplyHead(status, response.Content.size(), keepAlive && status == 200);
        std::string body = std::move(response.Content);
        response = THttpResponseInfo();
        std::size_t sent = 0;
        const TSocketStream::TIo io = WriteFrom(connection.Stream, head, body, sent);
        const bool failed = io != TSocketStream::TIo::Done && !MustWait(io);
        const bool close = !keepAlive || status != 200;
        const bool written = io == TSocketStream::TIo::Done;
        if (written && !close && !failed) {
            if (body.size() >= LargeBytes) {
                FShared.LargeSinceTrim = true;
            }
            job = TakeNextRequest(connection, keepAlive, loopNeeded);
            if (job) {
                large = false;
                continue;
            }
        }
        // A reply written whole on a kept connection needs nothing more of the loop until the client's
        // next request stirs the socket; waking the loop now would cost a thread switch. Stirred is
        // read after the completion is queued (the loop sets it before it takes the queue) and under
        // the queue's lock: once the loop has taken the completion it may close and free the
        // connection that holds it.
        bool wake = close || failed || !written || loopNeeded || !connection.In.empty();
        // Watched again before the loop may take the connection back (and close its descriptor).
        Watch(connection.Stream.Fd(), connection.Id, EPOLL_CTL_MOD, ReadWrite);
        {
            const std::lock_guard lock(FCompletionMutex);
            FCompletions.push_back(
                {TCompletionKind::Reply, connection.Id, std::move(head), std::move(body), sent, close, failed});
            wake = wake || connection.Stirred;
        }
        if (wake) {
            Wake();
        }
        return;
    }
}

bool TEventLoop::MayWaitForNextRequest(std::size_t requests)
{
    return requests >= 2;
}

std::shared_ptr<TEventLoop::TJob> TEventLoop::TakeNextRequest(TConnection& connection, bool& keepAlive,
                                                              bool& loopNeeded)
{
    // A kept-alive client mostly sends its next request as soon as it has the reply. The worker
    // waits a moment for it and serves it itself: through the loop it would take two thread
    // switches more (the loop's wake-up and the hand-over to a worker), which cost more than a
    // small request's whole work. Never more than half of the workers wait so, only on a connection
    // that has carried a request before (MayWaitForNextRequest), and only for whole small requests;
    // anything else goes back to the loop, which parses the buffered bytes afresh.
    if (FStopping || !MayWaitForNextRequest(connection.Requests)) {
        return nullptr;
    }
    if (FShared.LingeringWorkers.fetch_add(1) >= THttpListener::WorkerCount / 2) {
        --FShared.LingeringWorkers;
        return nullptr;
    }
    const TClock::time_point until = TClock::now() + LingerTime;
    std::shared_ptr<TJob> job;
    bool readMore = connection.In.empty();
    while (!job && !loopNeeded) {
        if (readMore) {
            // Events of the bytes read here need no turn of the loop; those of later ones do.
            connection.Stirred = false;
            TSocketStream::TIo io = TSocketStream::TIo::Done;
            const std::size_t before = connection.In.size();
            while (io == TSocketStream::TIo::Done && connection.In.size() < MaxLingerBytes) {
                std::array<char, LingerReadChunk> chunk;
                std::size_t got = 0;
                io = connection.Stream.Read(chunk.data(), chunk.size(), got);
                connection.In.append(chunk.data(), got);
            }
            if (io != TSocketStream::TIo::WantRead && io != TSocketStream::TIo::Done) {
                // The peer has gone or the stream wants what only the loop waits for.
                loopNeeded = true;
                break;
            }
            if (connection.In.size() == before) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - TClock::now());
                pollfd ready{connection.Stream.Fd(), POLLIN, 0};
                if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                    break;
                }
                continue;
            }
        }
        readMore = true;
        job = TakeBufferedRequest(connection, keepAlive, loopNeeded);
        if (!job && (connection.In.size() >= MaxLingerBytes || TClock::now() >= until)) {
            loopNeeded = true;
        }
    }
    --FShared.LingeringWorkers;
    return job;
}

std::shared_ptr<TEventLoop::TJob> TEventLoop::TakeBufferedRequest(TConnection& connection, bool& keepAlive,
                                                                  bool& loopNeeded)
{
    THttpRequestParser& parser = connection.Parser;
    const THttpRequestParser::TResult result = parser.Parse(connection.In);
    const THttpRequestHead& head = parser.Head();
    std::shared_ptr<TJob> job;
    if (result == THttpRequestParser::TResult::Complete) {
        const std::size_t length = parser.HeadLength() + head.ContentLength;
        if (head.ContentLength <= TEventListener::SmallBodyBytes && connection.In.size() >= length) {
            job = std::make_shared<TJob>();
            job->Request.RemoteAddress = connection.RemoteAddress;
            if (IsFormBody(head.ContentType)) {
                job->Request.FormBody = connection.In.substr(parser.HeadLength(), head.ContentLength);
            }
            keepAlive = head.KeepAlive;
            connection.In.erase(0, length);
        } else {
            // A large body takes its budget in the loop; a client that waits for the interim reply
            // sends nothing more.
            loopNeeded = head.ContentLength > TEventListener::SmallBodyBytes || head.ExpectsContinue;
        }
    } else if (result == THttpRequestParser::TResult::Failed) {
        loopNeeded = true;
    }
    // The loop, or the next try, parses from the first byte.
    parser.Reset();
    return job;
}

void TEventLoop::TakeCompletions()
{
    // Cleared before the queue is taken, so that a completion queued later wakes the loop again.
    FWakePending = false;
    std::vector<TCompletion> completions;
    {
        const std::lock_guard lock(FCompletionMutex);
        completions.swap(FCompletions);
    }
    if (!completions.empty()) {
        FShared.LastReplyTaken = TClock::now().time_since_epoch().count();
    }
    for (TCompletion& completion : completions) {
        if (completion.Kind != TCompletionKind::Answer) {
            --FShared.InWorkers;
        }
        if (completion.Body.size() >= LargeBytes) {
            FShared.LargeSinceTrim = true;
        }
        // Only an answer's connection may have closed meanwhile: its client went away.
        const auto found = FConnections.find(completion.Id);
        if (found == FConnections.end() || found->second->Closed) {
            continue;
        }
        TConnection& connection = *found->second;
        if (completion.Kind == TCompletionKind::Parked) {
            TakeParked(connection);
            continue;
        }
        if (completion.Kind == TCompletionKind::Answer) {
            connection.Parked.reset();
            Watch(connection.Stream.Fd(), connection.Id, EPOLL_CTL_MOD, ReadWrite);
        }
        if (completion.Failed) {
            Close(connection);
            continue;
        }
        Reply(connection, std::move(completion.Head), std::move(completion.Body), completion.Close);
        connection.Sent = completion.Sent;
        Advance(connection);
    }
}

std::shared_ptr<THttpParkedReply> TEventLoop::Park(TConnection& connection)
{
    connection.Parked = std::make_shared<TParkedReply>(*this, connection.Id);
    return connection.Parked;
}

bool TEventLoop::HandOver(TConnection& connection, bool keepAlive, std::string& content)
{
    return connection.Parked->HandOver(keepAlive, content, [&] {
        // Watched for its peer's end before the loop may take the connection back.
        Watch(connection.Stream.Fd(), connection.Id, EPOLL_CTL_MOD, PeerEnd);
        {
            const std::lock_guard lock(FCompletionMutex);
            FCompletions.push_back({TCompletionKind::Parked, connection.Id, {}, {}, 0, false, false});
        }
        Wake();
    });
}

void TEventLoop::PostAnswer(std::uint64_t id, std::string content, bool keepAlive)
{
    std::string head = HttpReplyHead(200, content.size(), keepAlive);
    {
        const std::lock_guard lock(FCompletionMutex);
        FCompletions.push_back({TCompletionKind::Answer, id, std::move(head), std::move(content), 0, !keepAlive, false});
    }
    Wake();
}

void TEventLoop::TakeParked(TConnection& connection)
{
    connection.State = TState::Parked;
    // A peer that ended while the worker still had the connection stirred only the flag.
    pollfd peer{connection.Stream.Fd(), POLLRDHUP, 0};
    if (::poll(&peer, 1, 0) > 0 && (peer.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
        Close(connection);
    }
}

void TEventLoop::TakeEvictions()
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> evictions;
    {
        const std::lock_guard lock(FCompletionMutex);
        evictions.swap(FEvictions);
    }
    for (const auto& [id, ticket] : evictions) {
        // A connection whose next request came meanwhile keeps it.
        if (const auto found = FConnections.find(id);
            found != FConnections.end() && !found->second->Closed && found->second->IdleTicket == ticket) {
            Close(*found->second);
        }
    }
}

void TEventLoop::Reply(TConnection& connection, std::string head, std::string body, bool close)
{
    connection.OutHead = std::move(head);
    connection.OutBody = std::move(body);
    connection.Sent = 0;
    connection.CloseAfterReply = close;
    connection.State = TState::Writing;
    connection.Started = TClock::now();
}

void TEventLoop::ReplyError(TConnection& connection, int status)
{
    connection.Body = std::string();
    connection.Reservation.reset();
    connection.In = std::string();
    Reply(connection, HttpReplyHead(status, 0, false), std::string(), true);
}

void TEventLoop::WriteReply(TConnection& connection)
{
    const TSocketStream::TIo io =
        WriteFrom(connection.Stream, connection.OutHead, connection.OutBody, connection.Sent);
    if (io != TSocketStream::TIo::Done) {
        if (!MustWait(io)) {
            Close(connection);
        }
        return;
    }
    connection.OutHead = std::string();
    connection.OutBody = std::string();
    if (connection.CloseAfterReply) {
        connection.Stream.ShutdownWrite();
        connection.State = TState::Lingering;
        connection.Deadline = TClock::now() + std::chrono::seconds(TEventListener::LingerSeconds);
    } else {
        BecomeIdle(connection);
    }
}

void TEventLoop::BecomeIdle(TConnection& connection)
{
    connection.State = TState::Idle;
    connection.Deadline = TClock::now() + std::chrono::seconds(TEventListener::IdleSeconds);
    connection.IdleTicket = FShared.Shares->MarkIdle(connection.RemoteAddress, FIndex, connection.Id);
}

void TEventLoop::LeaveIdle(TConnection& connection)
{
    FShared.Shares->UnmarkIdle(connection.RemoteAddress, std::exchange(connection.IdleTicket, 0));
}

void TEventLoop::Close(TConnection& connection)
{
    if (!connection.Closed) {
        connection.Closed = true;
        FClosed.push_back(connection.Id);
        if (connection.Parked) {
            connection.Parked->Abandon();
        }
    }
}

void TEventLoop::RemoveClosed()
{
    for (const std::uint64_t id : FClosed) {
        const auto found = FConnections.find(id);
        FShared.Shares->Remove(found->second->RemoteAddress, found->second->IdleTicket);
        FConnections.erase(found);
    }
    FClosed.clear();
}

void TEventLoop::RetryBudgetWaiters()
{
    // Every waiter tries in its turn: one held back by its address's share does not hold back others.
    std::deque<std::uint64_t> waiters;
    waiters.swap(FBudgetWaiters);
    for (const std::uint64_t id : waiters) {
        const auto found = FConnections.find(id);
        if (found == FConnections.end() || found->second->Closed || found->second->State != TState::Budget) {
            continue;
        }
        TConnection& connection = *found->second;
        if (!connection.Reservation->TryGrow(connection.BudgetWanted)) {
            if (connection.Reservation->ShouldWait(connection.BudgetWanted)) {
                FBudgetWaiters.push_back(id);
            } else {
                ReplyError(connection, 503);
                Advance(connection);
            }
            continue;
        }
        connection.State = TState::Body;
        connection.WindowStart = {};
        Advance(connection);
    }
}

void TEventLoop::Sweep()
{
    const TClock::time_point now = TClock::now();
    for (const auto& [id, pointer] : FConnections) {
        TConnection& connection = *pointer;
        if (connection.Closed) {
            continue;
        }
        switch (connection.State) {
        case TState::Processing:
        case TState::Parked:
            break;
        case TState::Budget:
            if (now >= connection.BudgetGiveUp) {
                ReplyError(connection, 503);
                Advance(connection);
            }
            break;
        case TState::Head:
            if (now >= connection.Deadline) {
                ReplyError(connection, 408);
                Advance(connection);
            }
            break;
        case TState::Body:
            if (FallsBehind(connection.Started, connection.Body.size(), now) || Stalls(connection, now)) {
                ReplyError(connection, 408);
                Advance(connection);
            }
            break;
        case TState::Writing:
            if (FallsBehind(connection.Started, connection.Sent, now)) {
                Close(connection);
            }
            break;
        default:
            if (now >= connection.Deadline) {
                Close(connection);
            }
        }
    }
    if (FAcceptPaused) {
        epoll_event event{};
        event.events = EPOLLIN | EPOLLEXCLUSIVE;
        event.data.u64 = ListenKey;
        FAcceptPaused = ::epoll_ctl(FEpollFd, EPOLL_CTL_ADD, FShared.ListenFd, &event) != 0;
    }
    ReturnMemory();
}

void TEventLoop::ReturnMemory()
{
    // Freed request memory stays with the allocator's arenas until trimmed; once the server is quiet
    // after large requests it goes back to the system.
    const TClock::time_point lastReply{TClock::duration(FShared.LastReplyTaken.load())};
    if (FShared.InWorkers == 0 && FShared.Budget->InUse() == 0 &&
        TClock::now() - lastReply >= QuietBeforeTrim && FShared.LargeSinceTrim.exchange(false)) {
        ::malloc_trim(0);
    }
}

} // namespace Velmoserver
