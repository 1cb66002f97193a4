#include "server/framework/sessions/PasswordCheckSlots.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace Velmoserver {

TPasswordCheckSlots::TPasswordCheckSlots(std::size_t capacity, std::size_t maxWaiting)
    : FCapacity(capacity > 0 ? capacity : SlotsForCores(UsableCores())), FMaxWaiting(maxWaiting)
{
}

std::size_t TPasswordCheckSlots::SlotsForCores(std::size_t cores)
{
    const std::size_t kept = std::max<std::size_t>(1, cores / 4);
    return cores > kept ? cores - kept : 1;
}

std::size_t TPasswordCheckSlots::UsableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) == 0) {
        return static_cast<std::size_t>(CPU_COUNT(&cores));
    }
    // A CPU set beyond cpu_set_t's 1,024 cores: the machine's count is near enough.
    return std::max(1u, std::thread::hardware_concurrency());
}

TPasswordCheckSlots::TSlot TPasswordCheckSlots::Take()
{
    std::unique_lock lock(FLock);
    if (FRunning >= FCapacity) {
        if (FWaiting >= FMaxWaiting) {
            return TSlot(nullptr);
        }
        ++FWaiting;
        const bool freed = FFreed.wait_for(lock, MaxWait, [this] { return FRunning < FCapacity; });
        --FWaiting;
        if (!freed) {
            return TSlot(nullptr);
        }
    }
    ++FRunning;
    return TSlot(this);
}

void TPasswordCheckSlots::Release()
{
    {
        const std::lock_guard lock(FLock);
        --FRunning;
    }
    FFreed.notify_one();
}

} // namespace Velmoserver
