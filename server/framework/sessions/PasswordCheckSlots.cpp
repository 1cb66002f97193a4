#include "server/framework/sessions/PasswordCheckSlots.h"

#include <algorithm>
#include <thread>

namespace Velmoserver {

TPasswordCheckSlots::TPasswordCheckSlots(std::size_t capacity)
    : FCapacity(capacity > 0 ? capacity : std::max(1u, std::thread::hardware_concurrency()))
{
}

TPasswordCheckSlots::TSlot TPasswordCheckSlots::TryTake()
{
    std::size_t running = FRunning;
    do {
        if (running >= FCapacity) {
            return TSlot(nullptr);
        }
    } while (!FRunning.compare_exchange_weak(running, running + 1));
    return TSlot(this);
}

} // namespace Velmoserver
