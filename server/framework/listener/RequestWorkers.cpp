#include "server/framework/listener/RequestWorkers.h"

#include <algorithm>
#include <chrono>

namespace Velmoserver {

TRequestWorkers::TRequestWorkers(std::size_t count)
{
    FSlots.reserve(count);
    FSleepers.reserve(count);
    FThreads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        FSlots.push_back(std::make_unique<TSleeper>());
        FThreads.emplace_back([this, &self = *FSlots.back()] { Serve(self); });
    }
}

TRequestWorkers::~TRequestWorkers()
{
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    for (const std::unique_ptr<TSleeper>& slot : FSlots) {
        slot->Wake.notify_one();
    }
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

void TRequestWorkers::Run(TJob job)
{
    TSleeper* called = nullptr;
    {
        const std::lock_guard lock(FMutex);
        FJobs.push_back(std::move(job));
        FQueued = FJobs.size();
        if (FJobs.size() > FSpinning && !FSleepers.empty()) {
            called = FSleepers.back();
            FSleepers.pop_back();
            called->Called = true;
        }
    }
    // The slot lives as long as the object, so it may be told after the lock is let go.
    if (called != nullptr) {
        called->Wake.notify_one();
    }
}

void TRequestWorkers::Serve(TSleeper& self)
{
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(FMutex);
            // A worker that just finished looks for the next job a moment before it sleeps: waking a
            // sleeping thread costs more than a request's own work.
            if (FJobs.empty() && !FStopping && FSpinning < MaxSpinning) {
                ++FSpinning;
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + SpinTime;
                while (FQueued == 0 && !FStopping && std::chrono::steady_clock::now() < until) {
                    std::this_thread::yield();
                }
                lock.lock();
                --FSpinning;
            }
            if (FJobs.empty() && !FStopping) {
                self.Called = false;
                FSleepers.push_back(&self);
                self.Wake.wait(lock, [&] { return self.Called || FStopping; });
                if (!self.Called) {
                    FSleepers.erase(std::find(FSleepers.begin(), FSleepers.end(), &self));
                }
            }
            if (FJobs.empty()) {
                if (FStopping) {
                    return;
                }
                // Another worker took the job it was called for.
                continue;
            }
            job = std::move(FJobs.front());
            FJobs.pop_front();
            FQueued = FJobs.size();
        }
        job();
    }
}

} // namespace Velmoserver
