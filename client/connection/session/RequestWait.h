#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace Network {

// How the connection waits for one post. The client's windows run the post off the GUI thread
// behind a progress window that can cancel; without a wait the post runs where it is called.
class TRequestWait
{
public:
    using TPost = std::function<std::string(const std::atomic<bool>& cancel)>;

    virtual ~TRequestWait() = default;

    // Runs post once and answers its reply or raises its exception; post ends early, with
    // EConnectError, once cancel turns true.
    virtual std::string Run(const TPost& post) = 0;
};

} // namespace Network
