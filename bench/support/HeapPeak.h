#pragma once

// The highest heap in use while some work runs: glibc's in-use chunks plus mmapped blocks (mallinfo2),
// sampled every millisecond by a watcher thread, above the level at the start. It sees what the C++
// code and C libraries (libxml2, SQLite) allocate alike.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace BenchHeap {

inline std::int64_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

template <typename Work> std::int64_t PeakHeapOf(Work work)
{
    const std::int64_t start = HeapInUse();
    std::atomic<std::int64_t> peak{0};
    std::atomic<bool> running{true};
    std::thread watcher([&] {
        while (running.load()) {
            peak = std::max(peak.load(), HeapInUse() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    peak = std::max(peak.load(), HeapInUse() - start);
    running = false;
    watcher.join();
    return peak;
}

} // namespace BenchHeap
