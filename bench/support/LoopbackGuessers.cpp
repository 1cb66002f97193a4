#include "bench/support/LoopbackGuessers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>

namespace BenchSupport {

namespace {

constexpr std::string_view GuessReplyHeadEnd = "\r\n\r\n";
// As the server writes it.
constexpr std::string_view GuessReplyLength = "\r\nContent-Length: ";
constexpr std::string_view GuessAnswered = "HTTP/1.1 200 ";

// The bytes of the reply at the start of received when it is whole there; none otherwise.
std::optional<std::size_t> WholeGuessReply(std::string_view received)
{
    const std::size_t headEnd = received.find(GuessReplyHeadEnd);
    if (headEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view head = received.substr(0, headEnd);
    std::size_t length = 0;
    if (const std::size_t field = head.find(GuessReplyLength); field != std::string_view::npos) {
        const std::string_view digits = head.substr(field + GuessReplyLength.size());
        std::from_chars(digits.data(), digits.data() + digits.size(), length);
    }
    const std::size_t whole = headEnd + GuessReplyHeadEnd.size() + length;
    if (received.size() < whole) {
        return std::nullopt;
    }
    return whole;
}

} // namespace

bool TLoopbackGuessers::BindOwnAddress(int fd, int guesser) const
{
    if (FAddresses == 1) {
        return true;
    }
    // The port is chosen at connect, per server address, so that closed connections waiting out
    // TIME_WAIT do not use up an address's ports.
    const int late = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + static_cast<std::uint32_t>(guesser % FAddresses));
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0;
}

struct TLoopbackGuessers::TGuesser
{
    int Index = 0;
    int Fd = -1;
    long Turn = 0;
    std::string Out;
    std::size_t Sent = 0;
    std::string In;
};

TLoopbackGuessers::TLoopbackGuessers(int port, int count, TRequest request, TAnswered answered, int threads,
                                     int addresses)
    : FPort(port), FAddresses(std::clamp(addresses, 1, 254)), FRequest(std::move(request)),
      FOnAnswer(std::move(answered))
{
    for (int index = 0; index < count; ++index) {
        FGuessers.push_back(std::make_unique<TGuesser>());
        FGuessers.back()->Index = index;
    }
    const int drivers = std::max(1, std::min(threads, count));
    for (int driver = 0; driver < drivers && count > 0; ++driver) {
        std::vector<TGuesser*> share;
        for (int index = driver; index < count; index += drivers) {
            share.push_back(FGuessers[static_cast<std::size_t>(index)].get());
        }
        FThreads.emplace_back([this, share = std::move(share)] { Drive(share); });
    }
}

TLoopbackGuessers::~TLoopbackGuessers()
{
    FStopping = true;
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

void TLoopbackGuessers::Drive(const std::vector<TGuesser*>& guessers)
{
    const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (epoll < 0) {
        FFailures += static_cast<long>(guessers.size());
        return;
    }
    // Guessers whose connection could not be begun try again after the next wait, not at once.
    std::vector<TGuesser*> retry;
    for (TGuesser* guesser : guessers) {
        if (!Start(epoll, *guesser)) {
            retry.push_back(guesser);
        }
    }
    std::vector<epoll_event> events(guessers.size());
    while (!FStopping) {
        const int count =
            ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), retry.empty() ? 50 : 1);
        std::vector<TGuesser*> again;
        again.swap(retry);
        for (TGuesser* guesser : again) {
            if (!Start(epoll, *guesser)) {
                retry.push_back(guesser);
            }
        }
        for (int i = 0; i < count && !FStopping; ++i) {
            TGuesser& guesser = *static_cast<TGuesser*>(events[static_cast<std::size_t>(i)].data.ptr);
            const TProgress progress = Advance(epoll, guesser);
            if (progress != TProgress::Waiting) {
                Finish(epoll, guesser, progress, retry);
            }
        }
    }
    for (TGuesser* guesser : guessers) {
        if (guesser->Fd >= 0) {
            ::close(guesser->Fd);
            guesser->Fd = -1;
        }
    }
    ::close(epoll);
}

bool TLoopbackGuessers::Start(int epoll, TGuesser& guesser)
{
    if (guesser.Fd >= 0) {
        ::close(guesser.Fd);
    }
    guesser.Out = FRequest(guesser.Index, guesser.Turn++);
    guesser.Sent = 0;
    guesser.In.clear();
    guesser.Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(FPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    epoll_event event{};
    event.events = EPOLLOUT | EPOLLIN;
    event.data.ptr = &guesser;
    if (guesser.Fd < 0 || !BindOwnAddress(guesser.Fd, guesser.Index) ||
        (::connect(guesser.Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
         errno != EINPROGRESS) ||
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, guesser.Fd, &event) != 0) {
        if (guesser.Fd >= 0) {
            ::close(guesser.Fd);
            guesser.Fd = -1;
        }
        ++FFailures;
        return false;
    }
    return true;
}

TLoopbackGuessers::TProgress TLoopbackGuessers::Advance(int epoll, TGuesser& guesser)
{
    if (guesser.Sent < guesser.Out.size()) {
        const ssize_t sent = ::send(guesser.Fd, guesser.Out.data() + guesser.Sent,
                                    guesser.Out.size() - guesser.Sent, MSG_NOSIGNAL);
        if (sent < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK ? TProgress::Waiting : TProgress::Failed;
        }
        guesser.Sent += static_cast<std::size_t>(sent);
        if (guesser.Sent < guesser.Out.size()) {
            return TProgress::Waiting;
        }
        // Level-triggered: once the request is out, only the reply is waited for.
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.ptr = &guesser;
        ::epoll_ctl(epoll, EPOLL_CTL_MOD, guesser.Fd, &event);
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::recv(guesser.Fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            guesser.In.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        // Ended or failed: what came may still be a whole reply.
        return WholeGuessReply(guesser.In) ? TProgress::Answered : TProgress::Failed;
    }
    return WholeGuessReply(guesser.In) ? TProgress::Answered : TProgress::Waiting;
}

void TLoopbackGuessers::Finish(int epoll, TGuesser& guesser, TProgress progress,
                               std::vector<TGuesser*>& retry)
{
    const std::string_view received = guesser.In;
    if (progress == TProgress::Answered && received.starts_with(GuessAnswered)) {
        const std::size_t body = received.find(GuessReplyHeadEnd) + GuessReplyHeadEnd.size();
        ++FAnswers;
        if (FOnAnswer) {
            FOnAnswer(guesser.Index, received.substr(body, *WholeGuessReply(received) - body));
        }
    } else {
        ++FFailures;
    }
    if (!Start(epoll, guesser)) {
        retry.push_back(&guesser);
    }
}

} // namespace BenchSupport
