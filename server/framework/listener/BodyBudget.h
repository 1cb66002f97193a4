#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

namespace Velmoserver {

// The bytes of request bodies that may be held in memory at once, server-wide: a body is read only
// once its length is reserved, and the reservation goes back when its request is done.
//
// Threads: reserved on the listener's thread, released on any; the release callback runs on the
// releasing thread.
class TBodyBudget
{
public:
    // Move-only; gives its bytes back when destroyed.
    class TReservation
    {
    public:
        TReservation(TReservation&& other) noexcept : FBudget(other.FBudget), FBytes(other.FBytes)
        {
            other.FBudget = nullptr;
        }
        TReservation& operator=(TReservation&& other) noexcept;
        TReservation(const TReservation&) = delete;
        ~TReservation();
        std::size_t Bytes() const { return FBytes; }

    private:
        friend class TBodyBudget;
        TReservation(TBodyBudget& budget, std::size_t bytes) : FBudget(&budget), FBytes(bytes) {}
        TBodyBudget* FBudget;
        std::size_t FBytes;
    };

    // onRelease: told after bytes came back, so that waiting requests may try again.
    TBodyBudget(std::size_t capacity, std::function<void()> onRelease);

    // None when the bytes do not fit beside those reserved now (never for more than the capacity).
    std::optional<TReservation> TryReserve(std::size_t bytes);
    std::size_t InUse() const { return FInUse; }
    std::size_t Capacity() const { return FCapacity; }

private:
    void Release(std::size_t bytes);

    const std::size_t FCapacity;
    std::function<void()> FOnRelease;
    std::atomic<std::size_t> FInUse = 0;
};

} // namespace Velmoserver
