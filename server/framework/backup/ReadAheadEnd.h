#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>

namespace Velmoserver {

// The end of a thread that reads ahead of its taker: runs the reading, then records under the lock
// that it ended, with what it raised, and wakes the taker.
template <typename Reading>
void ReadToTheEnd(std::mutex& lock, std::condition_variable& changed, bool& ended,
                  std::exception_ptr& failure, Reading reading)
{
    std::exception_ptr raised;
    try {
        reading();
    } catch (...) {
        raised = std::current_exception();
    }
    {
        const std::lock_guard guard(lock);
        failure = raised;
        ended = true;
    }
    changed.notify_all();
}

} // namespace Velmoserver
