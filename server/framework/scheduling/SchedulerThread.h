#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Velmoserver::Schedulers {

class TScheduler;

// The timer of a scheduler: one thread that ticks it at every interval until the thread object
// goes. A tick under way when it goes is finished first.
class TSchedulerThread
{
public:
    static constexpr std::chrono::milliseconds TickInterval{20000};

    explicit TSchedulerThread(TScheduler& scheduler, std::chrono::milliseconds interval = TickInterval);
    ~TSchedulerThread();
    TSchedulerThread(const TSchedulerThread&) = delete;
    TSchedulerThread& operator=(const TSchedulerThread&) = delete;

private:
    void Run();

    TScheduler& FScheduler;
    const std::chrono::milliseconds FInterval;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStopping = false;
    std::thread FThread;
};

} // namespace Velmoserver::Schedulers
