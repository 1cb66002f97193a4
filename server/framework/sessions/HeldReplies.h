#pragma once

#include "server/framework/http/HttpListener.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace Velmoserver {

// Parked replies answered later, on a thread of this object's: the answer to a wrong password of a
// login known at its address waits here for the end of the login's back-off window, so that a
// guesser there is slowed down while its connection holds no worker. A reply whose client has gone
// meanwhile is dropped by its parked reply.
//
// Threads: Hold from any; the destructor drops the replies still held.
class THeldReplies
{
public:
    THeldReplies() = default;
    ~THeldReplies();
    THeldReplies(const THeldReplies&) = delete;
    THeldReplies& operator=(const THeldReplies&) = delete;

    // Answers parked with content once hold has passed.
    void Hold(std::shared_ptr<THttpParkedReply> parked, std::string content, std::chrono::milliseconds hold);

private:
    using TClock = std::chrono::steady_clock;
    void Serve();

    std::mutex FLock;
    std::condition_variable FChanged;
    std::multimap<TClock::time_point, std::pair<std::shared_ptr<THttpParkedReply>, std::string>> FHeld;
    bool FStopping = false;
    // Started by the first reply held.
    std::thread FThread;
};

} // namespace Velmoserver
