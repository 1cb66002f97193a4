#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Restclient {

// A request to stop, set by one thread (the progress window's cancel button) and read by the
// thread that runs the calls: a transfer in flight ends, and a pause between polls wakes.
class TCancelFlag
{
public:
    void Cancel();
    bool IsCancelled() const { return FCancelled.load(); }

    // Waits for the time or until the flag is set; true when it was set.
    bool WaitFor(std::chrono::milliseconds time);

private:
    std::atomic<bool> FCancelled{false};
    std::mutex FMutex;
    std::condition_variable FWoken;
};

} // namespace Restclient
