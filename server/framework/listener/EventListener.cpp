/*
 * Sets up and takes down what the listener's threads share: the listening socket, the connection
 * and body limits, the loops and the workers. Loops are built once the socket is bound, and
 * started only when the workers are in place too. Shutdown joins the loops' threads first, then
 * ends the workers, and only then destroys the loops.
 */
#include "server/framework/listener/EventListener.h"

#include "shared/foundation/application/Exceptions.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Velmoserver {

namespace {

// Descriptors kept free of connections for the database, the log and the dumps.
constexpr std::size_t ReservedDescriptors = 256;
// Threads that serve connections; each takes new ones from the listening socket in turn.
constexpr unsigned MaxLoops = 4;

// Goes by the soft limit on open files. A limit of 1024 allows at most 768 connections; at 512 or
// less, half of the files go to connections, so 400 allows 200.
std::size_t ConnectionCap(std::size_t wanted)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return wanted;
    }
    const std::size_t files = limit.rlim_cur;
    return std::min(wanted, files > 2 * ReservedDescriptors ? files - ReservedDescriptors : files / 2);
}

} // namespace

TEventListener::TEventListener(THandler handler, const std::string& address, int port,
                               std::unique_ptr<TServerTlsContext> tls,
                               const THttpListener::TConnectionLimits& limits)
{
    FShared.Handler = std::move(handler);
    FShared.Tls = std::move(tls);
    FShared.Limits.MaxBodyBytes = THttpListener::MaxRequestBytes;
    FShared.Shares = std::make_unique<TConnectionShares>(ConnectionCap(limits.MaxConnections),
                                                         limits.MaxConnectionsPerAddress);
    FShared.Budget = std::make_unique<TBodyBudget>(BodyBudgetBytes, BodyShareDivisor, [this] {
        // While the destructor clears FLoops, connections destroyed with their loop give bytes
        // back and end up here; the flag keeps the vector from being walked then.
        if (!FStopping) {
            for (const std::unique_ptr<TEventLoop>& loop : FLoops) {
                loop->Wake();
            }
        }
    });
    Bind(address, port);
    try {
        // hardware_concurrency may return 0, which the clamp lifts to one loop; 6 gives 3 loops,
        // 16 gives 4.
        const unsigned loops = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MaxLoops);
        for (unsigned i = 0; i < loops; ++i) {
            FLoops.push_back(std::make_unique<TEventLoop>(FShared, i));
            // The position must equal the loop's index, by which a victim's key names its loop.
            FShared.Loops.push_back(FLoops.back().get());
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        FShared.Loops.clear();
        FLoops.clear();
        ::close(FShared.ListenFd);
        throw;
    }
    FShared.Workers = std::make_unique<TRequestWorkers>(THttpListener::WorkerCount);
    // A running loop may evict on another loop or hand a request to the workers, so none starts
    // before all exist.
    for (const std::unique_ptr<TEventLoop>& loop : FLoops) {
        loop->Start();
    }
}

TEventListener::~TEventListener()
{
    for (const std::unique_ptr<TEventLoop>& loop : FLoops) {
        loop->Stop();
    }
    // The requests under way end before the connections and the budget they refer to go.
    FShared.Workers.reset();
    FStopping = true;
    FLoops.clear();
    ::close(FShared.ListenFd);
}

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
    for (const addrinfo* candidate = found; candidate && FShared.ListenFd < 0;
         candidate = candidate->ai_next) {
        // Non-blocking, because a loop accepts until nothing is left and another loop may have
        // taken the connection it was woken for.
        const int fd = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                candidate->ai_protocol);
        const int yes = 1;
        if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            ::bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) {
            FShared.ListenFd = fd;
        } else {
            // Saved before close can overwrite errno; the last candidate's error is the one
            // reported.
            error = errno;
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ::freeaddrinfo(found);
    if (FShared.ListenFd < 0) {
        throw Velmocommons::Exception("Cannot bind " + where + ": " + std::strerror(error));
    }
    // For port 0 the system picks the port, so it is read back from the socket.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(FShared.ListenFd, reinterpret_cast<sockaddr*>(&bound), &length);
    FPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

} // namespace Velmoserver
