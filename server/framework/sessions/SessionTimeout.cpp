/*
 * Derives one cut-off time and judges single sessions by it, so both functions agree.
 */
#include "server/framework/sessions/SessionTimeout.h"

#include <limits>

namespace Velmoserver {

bool IsSessionTimedOut(std::int64_t lastAccess, std::int64_t timeout, std::int64_t now)
{
    return lastAccess < OldestLiveAccess(timeout, now);
}

std::int64_t OldestLiveAccess(std::int64_t timeout, std::int64_t now)
{
    // The second test keeps the subtraction below from overflowing.
    if (timeout <= 0 || now < std::numeric_limits<std::int64_t>::min() + timeout) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return now - timeout;
}

} // namespace Velmoserver
