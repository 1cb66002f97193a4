#pragma once

// Clients that send requests to a server on 127.0.0.1 as fast as it answers them, each on a
// connection of its own: it sends one request, reads the whole reply, closes and connects again for
// the next, as a guesser that must not be tied to one connection does. They come from 127.0.0.1, or
// spread over addresses of their own (127.0.0.2 on: all of 127/8 is loopback on Linux), as guessers
// at many places of the network do. A few threads drive all the
// connections through epoll, so the guessers cost the machine their sockets' work and not a
// runnable thread each besides: guessers elsewhere on the network take none of the server's cores.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace BenchSupport {

class TLoopbackGuessers
{
public:
    // The request body of guesser's turn-th request (the bytes sent whole, head included).
    using TRequest = std::function<std::string(int guesser, long turn)>;
    // The body of a reply of status 200, on a driving thread.
    using TAnswered = std::function<void(int guesser, std::string_view body)>;

    // Starts count guessers at once; threads drive them, each its share. addresses > 1: guesser i
    // connects from 127.0.0.(2 + i % addresses), so at most 254 of them.
    TLoopbackGuessers(int port, int count, TRequest request, TAnswered answered, int threads = 4,
                      int addresses = 1);
    // Stops at the guessers' next turn and joins the threads; the requests under way are dropped.
    ~TLoopbackGuessers();
    TLoopbackGuessers(const TLoopbackGuessers&) = delete;
    TLoopbackGuessers& operator=(const TLoopbackGuessers&) = delete;

    // Replies of status 200 so far.
    long Answers() const { return FAnswers; }
    // Requests that got no whole reply of status 200 (the connection failed, ended or said otherwise).
    long Failures() const { return FFailures; }

private:
    struct TGuesser;
    enum class TProgress { Waiting, Answered, Failed };

    void Drive(const std::vector<TGuesser*>& guessers);
    // Binds the socket to the guesser's own address when they are spread; false when it cannot be.
    bool BindOwnAddress(int fd, int guesser) const;
    // Closes the guesser's connection, if any, and connects for its next request; false when the
    // connection could not be begun.
    bool Start(int epoll, TGuesser& guesser);
    // Sends what is left of the request and reads what has come.
    TProgress Advance(int epoll, TGuesser& guesser);
    // Counts the guesser's reply, whole now or failed, and starts its next request.
    void Finish(int epoll, TGuesser& guesser, TProgress progress, std::vector<TGuesser*>& retry);

    const int FPort;
    const int FAddresses;
    const TRequest FRequest;
    const TAnswered FOnAnswer;
    std::vector<std::unique_ptr<TGuesser>> FGuessers;
    std::atomic<bool> FStopping = false;
    std::atomic<long> FAnswers = 0;
    std::atomic<long> FFailures = 0;
    std::vector<std::thread> FThreads;
};

} // namespace BenchSupport
