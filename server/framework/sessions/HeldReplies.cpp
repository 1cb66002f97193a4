/*
 * Sends held answers at their due times from one background thread. Hold files an answer under its
 * due time, and Serve takes the earliest first; both share the map under FLock.
 */
#include "server/framework/sessions/HeldReplies.h"

namespace Velmoserver {

THeldReplies::~THeldReplies()
{
    {
        const std::lock_guard lock(FLock);
        FStopping = true;
    }
    FChanged.notify_all();
    if (FThread.joinable()) {
        FThread.join();
    }
}

void THeldReplies::Hold(std::shared_ptr<THttpParkedReply> parked, std::string content, std::chrono::milliseconds hold)
{
    {
        const std::lock_guard lock(FLock);
        FHeld.emplace(TClock::now() + hold, std::make_pair(std::move(parked), std::move(content)));
        if (!FThread.joinable()) {
            FThread = std::thread([this] { Serve(); });
        }
    }
    // The new reply may be due before the one Serve is waiting for, so it has to look again.
    FChanged.notify_all();
}

void THeldReplies::Serve()
{
    std::unique_lock lock(FLock);
    while (!FStopping) {
        if (FHeld.empty()) {
            FChanged.wait(lock);
            continue;
        }
        const auto first = FHeld.begin();
        if (first->first > TClock::now()) {
            FChanged.wait_until(lock, first->first);
            continue;
        }
        auto [parked, content] = std::move(first->second);
        FHeld.erase(first);
        // The entry is already out of the map, so Hold can change it while the answer is sent
        // without the lock.
        lock.unlock();
        parked->Answer(std::move(content));
        parked.reset();
        lock.lock();
    }
}

} // namespace Velmoserver
