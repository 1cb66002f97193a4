/*
 * Serves HTTP, with or without TLS, from one epoll thread on non-blocking sockets and hands whole
 * requests to a pool of workers. A connection moves through TState: received bytes become a head,
 * then a body once the shared budget has room for it, then a job for FHandler. The worker leaves
 * the finished reply in FCompletions and wakes the loop, which writes it and then waits for the
 * next request or closes. While the loop runs, only its thread touches the connections; workers
 * know them by id. Closing merely marks a connection, which is erased at the end of the round.
 */
#include "server/framework/EventListener.h"

#include "foundation/Exceptions.h"
#include "server/framework/HttpReplyHead.h"
#include "server/framework/SocketStream.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Velmoserver {

namespace {

// Epoll keys of the two descriptors that are not connections. Connection ids share the same key
// space, so FNextId must never hand out either value.
constexpr std::uint64_t ListenKey = 0;
constexpr std::uint64_t WakeKey = 1;
constexpr std::size_t ReadChunk = 64 * 1024;
// Descriptors kept free of connections for the database, the log and the dumps.
constexpr std::size_t ReservedDescriptors = 256;
// A body or reply of this size is worth giving its memory back for once the server is quiet.
constexpr std::size_t LargeBytes = 1024 * 1024;
// Also the longest epoll_wait, so an idle loop still sweeps and a passed deadline is noticed about
// a tenth of a second late at most.
constexpr auto SweepInterval = std::chrono::milliseconds(100);

// A request that states no content type counts as a form. The prefix match lets parameters follow,
// such as a charset.
bool IsFormBody(const std::string& contentType)
{
    return contentType.empty() || contentType.starts_with("application/x-www-form-urlencoded");
}

// The peer's address without its port; empty for a family other than IPv4 and IPv6.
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

// The time allowed grows with the size, so a large transfer is not cut off while a stalled one is.
// The division rounds down: fewer bytes than MinBytesPerSecond get HeadSeconds alone.
std::chrono::seconds TransferTime(std::size_t bytes)
{
    return std::chrono::seconds(TEventListener::HeadSeconds + bytes / TEventListener::MinBytesPerSecond);
}

// Keeps descriptors back from the process's limit: a limit of 1024 leaves 1024 - 256 = 768
// connections. At 512 or less half is used, so 100 gives 50 and the subtraction cannot wrap below
// zero. MaxConnections caps the result, and stands alone when the limit is unknown or infinite.
std::size_t ConnectionCap()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return TEventListener::MaxConnections;
    }
    const std::size_t files = limit.rlim_cur;
    return std::min(TEventListener::MaxConnections, files > 2 * ReservedDescriptors ? files - ReservedDescriptors
                                                                                       : files / 2);
}

} // namespace

// All that the loop keeps for one peer. A job for a worker takes its data out of here and never
// refers back, so a connection may go while its request still runs.
struct TEventListener::TConnection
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
    // What the last call that could not go on waited for: EPOLLIN or EPOLLOUT.
    int Want = EPOLLIN;
    // The mask epoll holds for the socket now; it starts as Accept registers it. UpdateInterest
    // compares against it to save system calls.
    std::uint32_t Events = EPOLLIN;
    // Checked by Sweep in every state but Processing, which has no limit, and Budget, which goes
    // by BudgetGiveUp.
    TClock::time_point Deadline;
    // When the request's first bytes were taken up; the limits for head and body both count from
    // here, so sending slowly in small pieces does not extend them.
    TClock::time_point RequestStarted;
    TClock::time_point BudgetGiveUp;
    THttpRequestParser Parser;
    // Received bytes not yet taken: a head under way, or the start of the next request.
    std::string In;
    std::string Body;
    // The share of the budget that Body occupies; it moves into the job together with the body.
    std::optional<TBodyBudget::TReservation> Reservation;
    std::string Out;
    // How much of Out is written already; a blocked write resumes from here.
    std::size_t Sent = 0;
    bool CloseAfterReply = false;
};

// Opens the descriptors, binds, and only then starts the workers and the loop, which use all of
// them. Throws when the address cannot be bound.
TEventListener::TEventListener(THandler handler, const std::string& address, int port,
                               std::unique_ptr<TServerTlsContext> tls)
    : FHandler(std::move(handler)), FTls(std::move(tls)), FBuffer(ReadChunk),
      FBudget(BodyBudgetBytes, [this] { Wake(); })
{
    FLimits.MaxBodyBytes = THttpListener::MaxRequestBytes;
    FMaxConnections = ConnectionCap();
    FEpollFd = ::epoll_create1(EPOLL_CLOEXEC);
    FWakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    try {
        if (FEpollFd < 0 || FWakeFd < 0) {
            throw Velmocommons::Exception(std::string("Cannot watch connections: ") + std::strerror(errno));
        }
        Bind(address, port);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the descriptors
        // opened so far are closed here.
        for (const int fd : {FListenFd, FEpollFd, FWakeFd}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        throw;
    }
    for (const auto& [fd, key] : {std::pair{FListenFd, ListenKey}, std::pair{FWakeFd, WakeKey}}) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = key;
        ::epoll_ctl(FEpollFd, EPOLL_CTL_ADD, fd, &event);
    }
    FWorkers = std::make_unique<TRequestWorkers>(THttpListener::WorkerCount);
    // Last, because the loop uses the members set above from its first round.
    FThread = std::thread([this] { Loop(); });
}

// Stops the loop first, so that nothing new is dispatched, then waits for the workers. Their
// replies are no longer sent. FWakeFd closes after them, since a finishing request still writes to
// it through Wake.
TEventListener::~TEventListener()
{
    FStopping = true;
    Wake();
    FThread.join();
    // The requests under way end before the connections and the budget they refer to go.
    FWorkers.reset();
    FConnections.clear();
    ::close(FListenFd);
    ::close(FEpollFd);
    ::close(FWakeFd);
}

// Tries the resolved addresses in order and keeps the first on which every step up to listen
// succeeds. When none does, the exception carries the last failure.
void TEventListener::Bind(const std::string& address, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string where = address + ":" + std::to_string(port);
    const int resolved = ::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (resolved != 0) {
        throw Velmocommons::Exception("Cannot bind " + where + ": " + ::gai_strerror(resolved));
    }
    int error = 0;
    for (const addrinfo* candidate = found; candidate && FListenFd < 0; candidate = candidate->ai_next) {
        const int fd = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                candidate->ai_protocol);
        // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
        const int yes = 1;
        if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            ::bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) {
            FListenFd = fd;
        } else {
            error = errno;
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ::freeaddrinfo(found);
    if (FListenFd < 0) {
        throw Velmocommons::Exception("Cannot bind " + where + ": " + std::strerror(error));
    }
    // Asks for the port really bound: with port 0 the system chooses one, and FPort must hold
    // that.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(FListenFd, reinterpret_cast<sockaddr*>(&bound), &length);
    FPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

// Called from any thread to end the loop's epoll_wait. Several wakes before the loop reads add up
// in one counter and cost one round. The result may be ignored: a full counter is readable
// already.
void TEventListener::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(FWakeFd, &one, sizeof one);
}

// One round handles the socket events, then finished requests, then bodies waiting for the budget,
// then deadlines. An interrupted epoll_wait returns -1, which skips the events but not the rest.
void TEventListener::Loop()
{
    std::vector<epoll_event> events(256);
    while (!FStopping) {
        const int count = ::epoll_wait(FEpollFd, events.data(), static_cast<int>(events.size()),
                                       static_cast<int>(SweepInterval.count()));
        for (int i = 0; i < count; ++i) {
            const std::uint64_t key = events[i].data.u64;
            if (key == ListenKey) {
                Accept();
            } else if (key == WakeKey) {
                // Reading sets the counter back to zero; otherwise the descriptor stays readable
                // and epoll_wait returns at once every round.
                std::uint64_t value = 0;
                [[maybe_unused]] const ssize_t got = ::read(FWakeFd, &value, sizeof value);
            } else if (const auto found = FConnections.find(key); found != FConnections.end()) {
                TConnection& connection = *found->second;
                // In the reading states a hang-up goes to Advance instead, because bytes that
                // arrived before it may still be unread.
                const bool reading = connection.State != TState::Processing &&
                                     connection.State != TState::Budget && connection.State != TState::Writing;
                // A peer that is gone is noticed here even while its request waits or runs.
                if ((events[i].events & EPOLLERR) || ((events[i].events & EPOLLHUP) && !reading)) {
                    Close(connection);
                } else {
                    Advance(connection);
                }
            }
        }
        TakeCompletions();
        RetryBudgetWaiters();
        if (TClock::now() >= FNextSweep) {
            Sweep();
            FNextSweep = TClock::now() + SweepInterval;
        }
        // Only now, when no event or reference of this round can still point to a connection.
        RemoveClosed();
    }
}

// Takes all waiting connections until accept4 reports that none is left.
void TEventListener::Accept()
{
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int fd = ::accept4(FListenFd, reinterpret_cast<sockaddr*>(&address), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: stop watching the socket until the next sweep, or the loop spins.
                ::epoll_ctl(FEpollFd, EPOLL_CTL_DEL, FListenFd, nullptr);
                FAcceptPaused = true;
            }
            if (errno == ECONNABORTED || errno == EINTR) {
                continue;
            }
            return;
        }
        // Over the cap a connection is accepted and closed at once, so the peer learns of it
        // instead of waiting in the backlog.
        if (FConnections.size() >= FMaxConnections) {
            ::close(fd);
            continue;
        }
        // Sends small segments at once instead of holding them until earlier data is acknowledged.
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL* ssl = FTls ? FTls->NewSession() : nullptr;
        if (FTls && !ssl) {
            ::close(fd);
            continue;
        }
        const std::uint64_t id = FNextId++;
        auto connection = std::make_unique<TConnection>(id, fd, ssl, AddressText(address), FLimits);
        connection->State = FTls ? TState::Handshake : TState::Idle;
        // The whole handshake must fit in HeadSeconds; Handshake does not extend the limit between
        // its steps.
        connection->Deadline = TClock::now() + std::chrono::seconds(FTls ? HeadSeconds : IdleSeconds);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = id;
        ::epoll_ctl(FEpollFd, EPOLL_CTL_ADD, fd, &event);
        FConnections.emplace(id, std::move(connection));
    }
}

// Runs the step for the current state until a step leaves the state as it was, which means that it
// blocked, or the connection closes. The repeat matters for bytes already in In, for which epoll
// reports nothing: after a reply one call can go from Writing through Idle and Head to Processing.
void TEventListener::Advance(TConnection& connection)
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
            return;
        }
        if (connection.Closed || connection.State == before) {
            return;
        }
    }
}

// The direction is kept apart from the state because TLS can need to write in order to read, and
// the reverse.
void TEventListener::Block(TConnection& connection, int want)
{
    connection.Want = want;
    UpdateInterest(connection);
}

// While a request waits for the budget or runs, the mask is 0. Epoll is level-triggered here, so
// unread bytes would otherwise wake the loop every round. Errors and hang-ups are reported even
// with an empty mask.
void TEventListener::UpdateInterest(TConnection& connection)
{
    std::uint32_t events = 0;
    switch (connection.State) {
    case TState::Budget:
    case TState::Processing:
        break;
    default:
        events = static_cast<std::uint32_t>(connection.Want);
    }
    if (events != connection.Events) {
        epoll_event event{};
        event.events = events;
        event.data.u64 = connection.Id;
        ::epoll_ctl(FEpollFd, EPOLL_CTL_MOD, connection.Stream.Fd(), &event);
        connection.Events = events;
    }
}

void TEventListener::Handshake(TConnection& connection)
{
    switch (connection.Stream.Handshake()) {
    case TSocketStream::TIo::Done:
        connection.State = TState::Idle;
        connection.Deadline = TClock::now() + std::chrono::seconds(IdleSeconds);
        break;
    case TSocketStream::TIo::WantRead:
        Block(connection, EPOLLIN);
        break;
    case TSocketStream::TIo::WantWrite:
        Block(connection, EPOLLOUT);
        break;
    default:
        Close(connection);
    }
}

// Reads until the socket has no more or the request moves on. The state is copied at entry, and
// the branches below go by that copy even after the connection's own state has changed.
void TEventListener::ReadRequest(TConnection& connection)
{
    const TState state = connection.State;
    // Bytes left from an earlier read come first, as they may already hold a whole head. For a
    // body BeginBody has taken them.
    if (state != TState::Lingering && state != TState::Body && TakeHead(connection)) {
        return;
    }
    for (;;) {
        std::size_t got = 0;
        switch (connection.Stream.Read(FBuffer.data(), FBuffer.size(), got)) {
        case TSocketStream::TIo::Done:
            break;
        case TSocketStream::TIo::WantRead:
            Block(connection, EPOLLIN);
            return;
        case TSocketStream::TIo::WantWrite:
            Block(connection, EPOLLOUT);
            return;
        default:
            // The peer ended the stream: whatever it had not sent whole is dropped.
            Close(connection);
            return;
        }
        const std::string_view received(FBuffer.data(), got);
        // The reply is out and the connection is ending: input is read only to be thrown away.
        if (state == TState::Lingering) {
            continue;
        }
        if (state == TState::Body) {
            // Bytes past the body belong to the next request. With a length of 100 and 90
            // received, a read of 30 gives 10 to Body and 20 to In.
            const std::size_t wanted = connection.Parser.Head().ContentLength - connection.Body.size();
            connection.Body.append(received.substr(0, wanted));
            connection.In.append(received.substr(std::min(wanted, received.size())));
            if (connection.Body.size() == connection.Parser.Head().ContentLength) {
                Dispatch(connection);
                return;
            }
            continue;
        }
        if (state == TState::Idle) {
            connection.State = TState::Head;
            connection.RequestStarted = TClock::now();
            connection.Deadline = connection.RequestStarted + std::chrono::seconds(HeadSeconds);
        }
        connection.In.append(received);
        // Coming from Idle it returns even with an incomplete head: Advance sees the change to
        // Head and calls again with the new state.
        if (TakeHead(connection) || state == TState::Idle) {
            return;
        }
    }
}

// Takes the next step that the bytes in In allow. True means that the connection has moved on and
// the caller must stop reading; false means that more bytes are needed.
bool TEventListener::TakeHead(TConnection& connection)
{
    if (connection.In.empty()) {
        return false;
    }
    // In holds the start of a further request, sent before the last reply was finished; its time
    // starts now.
    if (connection.State == TState::Idle) {
        connection.State = TState::Head;
        connection.RequestStarted = TClock::now();
        connection.Deadline = connection.RequestStarted + std::chrono::seconds(HeadSeconds);
        return true;
    }
    switch (connection.Parser.Parse(connection.In)) {
    case THttpRequestParser::TResult::NeedMore:
        return false;
    case THttpRequestParser::TResult::Failed:
        ReplyError(connection, connection.Parser.FailureStatus());
        return true;
    case THttpRequestParser::TResult::Complete:
        // Only the head goes; what follows it in In is the body or the next request.
        connection.In.erase(0, connection.Parser.HeadLength());
        StartBody(connection);
        return true;
    }
    return false;
}

// Reserves the whole stated length before any of the body is stored, so that the bodies held at
// one time stay within the budget.
void TEventListener::StartBody(TConnection& connection)
{
    const std::size_t length = connection.Parser.Head().ContentLength;
    if (length == 0) {
        Dispatch(connection);
        return;
    }
    std::optional<TBodyBudget::TReservation> reservation = FBudget.TryReserve(length);
    if (!reservation) {
        // With no interest in the socket, the rest of the body stays in the system's buffers and
        // TCP holds the peer back. RetryBudgetWaiters goes on from here, or Sweep gives up with
        // 503.
        connection.State = TState::Budget;
        connection.BudgetGiveUp = TClock::now() + std::chrono::seconds(BudgetWaitSeconds);
        FBudgetWaiters.push_back(connection.Id);
        UpdateInterest(connection);
        return;
    }
    BeginBody(connection, std::move(*reservation));
}

void TEventListener::BeginBody(TConnection& connection, TBodyBudget::TReservation reservation)
{
    const THttpRequestHead& head = connection.Parser.Head();
    connection.Reservation.emplace(std::move(reservation));
    // One allocation of the stated length: the body is never copied while it grows.
    connection.Body.reserve(head.ContentLength);
    // At most the stated length: with 50 bytes in In and a length of 30, the other 20 stay for the
    // next request.
    const std::size_t buffered = std::min(connection.In.size(), head.ContentLength);
    connection.Body.assign(connection.In, 0, buffered);
    connection.In.erase(0, buffered);
    connection.State = TState::Body;
    connection.Deadline = connection.RequestStarted + TransferTime(head.ContentLength);
    if (connection.Body.size() == head.ContentLength) {
        Dispatch(connection);
        return;
    }
    // Such a peer holds its body back until it gets this interim reply; when the whole body is
    // here already, none is sent.
    if (head.ExpectsContinue) {
        // 25 bytes into an empty send buffer: written whole, or the peer is gone.
        const std::string_view interim = HttpContinueReply;
        std::size_t done = 0;
        if (connection.Stream.Write(interim.data(), interim.size(), done) != TSocketStream::TIo::Done ||
            done != interim.size()) {
            Close(connection);
        }
    }
}

// Moves the request out of the connection into a job and resets the parser, so that the connection
// is ready for its next request once the reply is written.
void TEventListener::Dispatch(TConnection& connection)
{
    struct TJob
    {
        std::optional<TBodyBudget::TReservation> Reservation;
        THttpRequestInfo Request;
    };
    const THttpRequestHead& head = connection.Parser.Head();
    auto job = std::make_shared<TJob>();
    job->Reservation = std::move(connection.Reservation);
    connection.Reservation.reset();
    job->Request.RemoteAddress = connection.RemoteAddress;
    FLargeSinceTrim = FLargeSinceTrim || connection.Body.size() >= LargeBytes;
    // A body of another type is dropped, and the handler runs without it.
    if (IsFormBody(head.ContentType)) {
        job->Request.FormBody = std::move(connection.Body);
    }
    connection.Body = std::string();
    // Read before the parser is reset.
    const bool keepAlive = head.KeepAlive;
    connection.Parser.Reset();
    connection.State = TState::Processing;
    UpdateInterest(connection);
    // Counted on the loop's thread, here and in TakeCompletions, so it needs no lock.
    ++FInWorkers;
    FWorkers->Run([this, id = connection.Id, keepAlive, job = std::move(job)]() mutable {
        THttpResponseInfo response;
        int status = 200;
        // An exception from the handler becomes an empty 500 reply; it must not leave the worker's
        // job, or no completion would be queued and the connection would stay in Processing.
        try {
            FHandler(job->Request, response);
        } catch (...) {
            status = 500;
            response.Content.clear();
        }
        // The body and its share of the budget go before the reply is made.
        job.reset();
        // The head's keep-alive and the completion's close flag follow the same condition, so the
        // peer is told what the loop will do.
        std::string reply = HttpReplyHead(status, response.Content.size(), keepAlive && status == 200);
        reply += response.Content;
        response = THttpResponseInfo();
        {
            const std::lock_guard lock(FCompletionMutex);
            FCompletions.push_back({id, std::move(reply), !keepAlive || status != 200});
        }
        // After the push: an earlier wake could be used up before the completion is there, and the
        // reply would wait for the next round.
        Wake();
    });
}

// Swaps the list out under the lock, so workers never wait while replies are written.
void TEventListener::TakeCompletions()
{
    std::vector<TCompletion> completions;
    {
        const std::lock_guard lock(FCompletionMutex);
        completions.swap(FCompletions);
    }
    for (TCompletion& completion : completions) {
        // Counted down even when the peer has gone, or ReturnMemory would never see the workers
        // idle.
        --FInWorkers;
        FLargeSinceTrim = FLargeSinceTrim || completion.Reply.size() >= LargeBytes;
        // Ids are handed out by counting up, so a reply for a vanished connection finds none
        // rather than a newer one.
        const auto found = FConnections.find(completion.Id);
        if (found != FConnections.end() && !found->second->Closed) {
            Reply(*found->second, std::move(completion.Reply), completion.Close);
            Advance(*found->second);
        }
    }
}

// Only prepares the reply; the Advance loop writes it, so callers outside that loop call Advance
// next.
void TEventListener::Reply(TConnection& connection, std::string reply, bool close)
{
    connection.Out = std::move(reply);
    connection.Sent = 0;
    connection.CloseAfterReply = close;
    connection.State = TState::Writing;
    connection.Want = EPOLLOUT;
    connection.Deadline = TClock::now() + TransferTime(connection.Out.size());
}

// Gives back the body and its budget share at once and drops unread input, as no further request
// is taken from this connection.
void TEventListener::ReplyError(TConnection& connection, int status)
{
    connection.Body = std::string();
    connection.Reservation.reset();
    connection.In = std::string();
    Reply(connection, HttpReplyHead(status, 0, false), true);
}

void TEventListener::WriteReply(TConnection& connection)
{
    while (connection.Sent < connection.Out.size()) {
        std::size_t done = 0;
        switch (connection.Stream.Write(connection.Out.data() + connection.Sent,
                                        connection.Out.size() - connection.Sent, done)) {
        case TSocketStream::TIo::Done:
            connection.Sent += done;
            break;
        case TSocketStream::TIo::WantRead:
            Block(connection, EPOLLIN);
            return;
        case TSocketStream::TIo::WantWrite:
            Block(connection, EPOLLOUT);
            return;
        default:
            Close(connection);
            return;
        }
    }
    connection.Out = std::string();
    connection.Want = EPOLLIN;
    if (connection.CloseAfterReply) {
        // Closing with unread input makes TCP send a reset, which can destroy the reply before the
        // peer has read it. So only the sending side ends here, and the peer's remaining input is
        // drained first.
        connection.Stream.ShutdownWrite();
        connection.State = TState::Lingering;
        connection.Deadline = TClock::now() + std::chrono::seconds(LingerSeconds);
    } else {
        connection.State = TState::Idle;
        connection.Deadline = TClock::now() + std::chrono::seconds(IdleSeconds);
    }
    UpdateInterest(connection);
}

// Marks only, since callers up the stack, and Sweep's loop over FConnections, still use the
// connection. A second call adds no second id.
void TEventListener::Close(TConnection& connection)
{
    if (!connection.Closed) {
        connection.Closed = true;
        FClosed.push_back(connection.Id);
    }
}

void TEventListener::RemoveClosed()
{
    for (const std::uint64_t id : FClosed) {
        FConnections.erase(id);
    }
    FClosed.clear();
}

// Serves the queue in order and stops at the first body that does not fit, so smaller ones queued
// behind it cannot overtake it. Entries whose connection has closed or given up are dropped on the
// way.
void TEventListener::RetryBudgetWaiters()
{
    while (!FBudgetWaiters.empty()) {
        const auto found = FConnections.find(FBudgetWaiters.front());
        if (found == FConnections.end() || found->second->Closed || found->second->State != TState::Budget) {
            FBudgetWaiters.pop_front();
            continue;
        }
        TConnection& connection = *found->second;
        std::optional<TBodyBudget::TReservation> reservation =
            FBudget.TryReserve(connection.Parser.Head().ContentLength);
        if (!reservation) {
            return;
        }
        FBudgetWaiters.pop_front();
        BeginBody(connection, std::move(*reservation));
        Advance(connection);
    }
}

// Applies the time limits. A request under way gets an error reply, 503 for the budget and 408 for
// a slow head or body; in the other limited states the connection is closed without one.
void TEventListener::Sweep()
{
    const TClock::time_point now = TClock::now();
    for (const auto& [id, pointer] : FConnections) {
        TConnection& connection = *pointer;
        if (connection.Closed) {
            continue;
        }
        switch (connection.State) {
        case TState::Processing:
            break;
        case TState::Budget:
            if (now >= connection.BudgetGiveUp) {
                ReplyError(connection, 503);
                Advance(connection);
            }
            break;
        case TState::Head:
        case TState::Body:
            if (now >= connection.Deadline) {
                ReplyError(connection, 408);
                Advance(connection);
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
        event.events = EPOLLIN;
        event.data.u64 = ListenKey;
        // If the socket cannot be watched again, the pause stays and the next sweep retries.
        // Connections that queued up meanwhile are reported as soon as it is back.
        FAcceptPaused = ::epoll_ctl(FEpollFd, EPOLL_CTL_ADD, FListenFd, &event) != 0;
    }
    ReturnMemory();
}

void TEventListener::ReturnMemory()
{
    // Freed request memory stays with the allocator's arenas until trimmed; once the server is quiet
    // after large requests it goes back to the system.
    if (FLargeSinceTrim && FInWorkers == 0 && FBudget.InUse() == 0) {
        ::malloc_trim(0);
        FLargeSinceTrim = false;
    }
}

} // namespace Velmoserver
