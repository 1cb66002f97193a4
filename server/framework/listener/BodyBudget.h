#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Velmoserver {

// The bytes of request bodies that may be held in memory at once, server-wide: a body reserves its
// bytes as they arrive (never for the length it only announces), one client address at most a
// share of the capacity, and the reservation goes back when its request is done.
//
// Threads: reserved on the listener's threads, released on any; the release callback runs on the
// releasing thread.
class TBodyBudget
{
public:
    // The bytes one body holds; move-only, gives them back when destroyed.
    class TReservation
    {
    public:
        TReservation(TReservation&& other) noexcept;
        TReservation& operator=(TReservation&& other) noexcept;
        TReservation(const TReservation&) = delete;
        ~TReservation();
        std::size_t Bytes() const { return FBytes; }
        // Adds bytes; false (nothing added) when they fit neither the budget nor the address's share.
        bool TryGrow(std::size_t bytes);

    private:
        friend class TBodyBudget;
        TReservation(TBodyBudget& budget, std::string address)
            : FBudget(&budget), FAddress(std::move(address))
        {
        }
        void Release();
        TBodyBudget* FBudget;
        std::string FAddress;
        std::size_t FBytes = 0;
    };

    // shareDivisor: one address holds at most capacity / shareDivisor. onRelease: told after bytes
    // came back, so that waiting requests may try again.
    TBodyBudget(std::size_t capacity, std::size_t shareDivisor, std::function<void()> onRelease);

    // An empty reservation of a body of the address.
    TReservation Open(std::string address) { return TReservation(*this, std::move(address)); }
    std::size_t InUse() const;
    std::size_t Capacity() const { return FCapacity; }

private:
    bool TryReserve(const std::string& address, std::size_t bytes);
    void Release(const std::string& address, std::size_t bytes);

    const std::size_t FCapacity;
    const std::size_t FShare;
    std::function<void()> FOnRelease;
    mutable std::mutex FLock;
    std::size_t FInUse = 0;
    std::unordered_map<std::string, std::size_t> FByAddress;
};

} // namespace Velmoserver
