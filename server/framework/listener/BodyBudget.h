#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Velmoserver {

// The bytes of request bodies that may be held in memory at once, server-wide: a body reserves its
// bytes as they arrive (never for the length it only announces), one client address at most a
// share of the capacity, and the reservation goes back when its request is done.
//
// Bodies of one address that have each taken part of its share could wait for each other for ever:
// once the body that holds the most of them (the first opened of equals) waits for bytes, the others
// that wait are refused (ShouldWait) and give their bytes back, so that it finishes.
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
        // After TryGrow refused the bytes: whether the body should wait for them rather than be
        // refused, which it should unless its address's share is what is full and a body of the
        // address that holds more waits too. A body that waits is marked so until it grows.
        bool ShouldWait(std::size_t bytes);

    private:
        friend class TBodyBudget;
        TReservation(TBodyBudget& budget, std::string address, std::uint64_t number)
            : FBudget(&budget), FAddress(std::move(address)), FNumber(number)
        {
        }
        void Release();
        TBodyBudget* FBudget;
        std::string FAddress;
        // In the order of opening, server-wide.
        std::uint64_t FNumber;
        std::size_t FBytes = 0;
    };

    // shareDivisor: one address holds at most capacity / shareDivisor. onRelease: told after bytes
    // came back, or once an address's largest body waits, so that waiting requests may try again.
    TBodyBudget(std::size_t capacity, std::size_t shareDivisor, std::function<void()> onRelease);

    // An empty reservation of a body of the address.
    TReservation Open(std::string address);
    std::size_t InUse() const;
    std::size_t Capacity() const { return FCapacity; }

private:
    struct TBody
    {
        std::size_t Bytes = 0;
        bool Waiting = false;
    };
    // What one address's open bodies hold, by their numbers.
    struct TAddressUse
    {
        std::size_t Bytes = 0;
        std::map<std::uint64_t, TBody> Bodies;
    };

    bool TryReserve(const std::string& address, std::uint64_t number, std::size_t bytes);
    bool ShouldWait(const std::string& address, std::uint64_t number, std::size_t bytes);
    void Release(const std::string& address, std::uint64_t number, std::size_t bytes);

    const std::size_t FCapacity;
    const std::size_t FShare;
    std::function<void()> FOnRelease;
    mutable std::mutex FLock;
    std::size_t FInUse = 0;
    std::uint64_t FOpened = 0;
    std::unordered_map<std::string, TAddressUse> FByAddress;
};

} // namespace Velmoserver
