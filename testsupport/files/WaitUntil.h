#pragma once

// A test's wait on what another thread or process brings about: the condition is asked again every
// step until it holds or the time is up, so that the test waits as long as it must and no longer,
// and a hang ends in a failure of its own rather than in CTest's time-out.

#include <chrono>
#include <thread>

namespace TestSupport {

// Whether the condition held within the timeout.
template <typename TCondition>
bool WaitUntil(TCondition condition, std::chrono::milliseconds timeout = std::chrono::seconds(20),
               std::chrono::milliseconds step = std::chrono::milliseconds(5))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

} // namespace TestSupport
