#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace Velmoserver {

// The password checks running at once, across all addresses: each is slow on purpose and takes a
// core for its time, so no more run than the machine has cores, and the rest of the server keeps
// its share. A login beyond them is refused at once rather than waiting on a request worker.
//
// Thread-safe.
class TPasswordCheckSlots
{
public:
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
                --FSlots->FRunning;
            }
        }
        explicit operator bool() const { return FSlots != nullptr; }

    private:
        TPasswordCheckSlots* FSlots;
    };

    // capacity 0: one per core.
    explicit TPasswordCheckSlots(std::size_t capacity = 0);

    // A slot, or an empty one when all are taken.
    TSlot TryTake();

private:
    const std::size_t FCapacity;
    std::atomic<std::size_t> FRunning = 0;
};

} // namespace Velmoserver
