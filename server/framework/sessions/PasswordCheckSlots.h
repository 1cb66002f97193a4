#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>

namespace Velmoserver {

// The password checks running at once, across all addresses: each is slow on purpose and takes a
// core for its time, so fewer run than the process has cores (SlotsForCores), and the rest of the
// server keeps a core or more while logins are guessed. A few logins beyond them may wait for a slot (an office
// logging in at nine); beyond those, a login is refused at once rather than holding one more request worker.
//
// Thread-safe.
class TPasswordCheckSlots
{
public:
    // Logins that may wait for a slot at once unless told otherwise: well below the request workers.
    static constexpr std::size_t DefaultMaxWaiting = 16;
    // A wait no check under way should exceed.
    static constexpr std::chrono::seconds MaxWait{10};

    // A slot taken; given back when destroyed.
    class TSlot
    {
    public:
        explicit TSlot(TPasswordCheckSlots* slots) : FSlots(slots) {}
        TSlot(TSlot&& other) noexcept : FSlots(std::exchange(other.FSlots, nullptr)) {}
        TSlot(const TSlot&) = delete;
        TSlot& operator=(const TSlot&) = delete;
        TSlot& operator=(TSlot&&) = delete;
        ~TSlot()
        {
            if (FSlots) {
                FSlots->Release();
            }
        }
        explicit operator bool() const { return FSlots != nullptr; }

    private:
        TPasswordCheckSlots* FSlots;
    };

    // capacity 0: SlotsForCores(UsableCores()).
    explicit TPasswordCheckSlots(std::size_t capacity = 0, std::size_t maxWaiting = DefaultMaxWaiting);

    // The checks at once for that many cores: a quarter of them (at least one) is left to the other
    // requests; one check always runs.
    static std::size_t SlotsForCores(std::size_t cores);
    // The cores the calling thread may run on (its CPU set, which a container or taskset narrows),
    // not the machine's.
    static std::size_t UsableCores();

    std::size_t Capacity() const { return FCapacity; }

    // A slot, after waiting for one while fewer than maxWaiting others wait; an empty one otherwise.
    TSlot Take();

private:
    void Release();

    const std::size_t FCapacity;
    const std::size_t FMaxWaiting;
    std::mutex FLock;
    std::condition_variable FFreed;
    std::size_t FRunning = 0;
    std::size_t FWaiting = 0;
};

} // namespace Velmoserver
