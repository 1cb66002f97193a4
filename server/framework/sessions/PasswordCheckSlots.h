#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>

namespace Velmoserver {

// The password checks running at once, across all addresses: each is slow on purpose and takes a
// core for its time, so no more run than the machine has cores, and the rest of the server keeps
// its share. A few logins beyond them wait for a slot (an office logging in at nine); beyond those,
// a login is refused at once rather than holding one more request worker.
//
// Thread-safe.
class TPasswordCheckSlots
{
public:
    // Logins that may wait for a slot at once: well below the request workers.
    static constexpr std::size_t MaxWaiting = 16;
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

    // capacity 0: one per core.
    explicit TPasswordCheckSlots(std::size_t capacity = 0);

    // A slot, after waiting for one while few others wait; an empty one otherwise.
    TSlot Take();

private:
    void Release();

    const std::size_t FCapacity;
    std::mutex FLock;
    std::condition_variable FFreed;
    std::size_t FRunning = 0;
    std::size_t FWaiting = 0;
};

} // namespace Velmoserver
