/*
 * Limits how many bytes of bodies are held at once, in total and for each address. Open gives out
 * a reservation for one body; TryGrow books more bytes, ShouldWait decides after a refusal between
 * waiting and giving up, and Release or the destructor returns them all. The counts are guarded by
 * FLock, and FOnRelease is called after the lock is dropped. A reservation points to its budget,
 * which must outlive it.
 */
#include "server/framework/listener/BodyBudget.h"

#include <algorithm>
#include <utility>

namespace Velmoserver {

// The source is left without a budget, so its destructor returns nothing and the bytes are given
// back once.
TBodyBudget::TReservation::TReservation(TReservation&& other) noexcept
    : FBudget(std::exchange(other.FBudget, nullptr)), FAddress(std::move(other.FAddress)),
      FNumber(other.FNumber), FBytes(std::exchange(other.FBytes, 0))
{
}

TBodyBudget::TReservation& TBodyBudget::TReservation::operator=(TReservation&& other) noexcept
{
    if (this != &other) {
        Release();
        FBudget = std::exchange(other.FBudget, nullptr);
        FAddress = std::move(other.FAddress);
        FNumber = other.FNumber;
        FBytes = std::exchange(other.FBytes, 0);
    }
    return *this;
}

TBodyBudget::TReservation::~TReservation()
{
    Release();
}

bool TBodyBudget::TReservation::TryGrow(std::size_t bytes)
{
    // Needs a live reservation: FBudget is null after a move or a Release.
    if (!FBudget->TryReserve(FAddress, FNumber, bytes)) {
        return false;
    }
    FBytes += bytes;
    return true;
}

bool TBodyBudget::TReservation::ShouldWait(std::size_t bytes)
{
    return FBudget->ShouldWait(FAddress, FNumber, bytes);
}

void TBodyBudget::TReservation::Release()
{
    if (FBudget) {
        std::exchange(FBudget, nullptr)->Release(FAddress, FNumber, std::exchange(FBytes, 0));
    }
}

// The share is rounded down, 100 / 3 giving 33, and the divisor must not be 0.
TBodyBudget::TBodyBudget(std::size_t capacity, std::size_t shareDivisor, std::function<void()> onRelease)
    : FCapacity(capacity), FShare(capacity / shareDivisor), FOnRelease(std::move(onRelease))
{
}

std::size_t TBodyBudget::InUse() const
{
    const std::lock_guard guard(FLock);
    return FInUse;
}

TBodyBudget::TReservation TBodyBudget::Open(std::string address)
{
    const std::lock_guard guard(FLock);
    const std::uint64_t number = ++FOpened;
    FByAddress[address].Bodies.emplace(number, TBody{});
    return TReservation(*this, std::move(address), number);
}

bool TBodyBudget::TryReserve(const std::string& address, std::uint64_t number, std::size_t bytes)
{
    const std::lock_guard guard(FLock);
    TAddressUse& use = FByAddress[address];
    // Neither count exceeds its limit, so the subtractions can't wrap, as a sum with a huge bytes
    // could. With capacity 100 and share 25, an address holding 20 is refused 10 more even if the
    // rest is free.
    if (bytes > FCapacity - FInUse || bytes > FShare - use.Bytes) {
        return false;
    }
    use.Bytes += bytes;
    TBody& body = use.Bodies[number];
    body.Bytes += bytes;
    body.Waiting = false;
    FInUse += bytes;
    return true;
}

bool TBodyBudget::ShouldWait(const std::string& address, std::uint64_t number, std::size_t bytes)
{
    bool largestWaits = false;
    {
        const std::lock_guard guard(FLock);
        const auto found = FByAddress.find(address);
        if (found == FByAddress.end()) {
            return true;
        }
        auto& bodies = found->second.Bodies;
        TBody& body = bodies[number];
        // The others' bodies fill the budget: they finish and make room.
        if (bytes <= FShare - found->second.Bytes) {
            body.Waiting = true;
            return true;
        }
        const auto largest = std::max_element(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) {
            return a.second.Bytes < b.second.Bytes;
        });
        // Say the share is 25 and bodies of 15 and 10 both need 5 more. Once the 15 waits, the 10
        // is refused here, and its release lets the 15 go on. If both waited, neither would
        // finish.
        if (largest->first != number && largest->second.Waiting) {
            return false;
        }
        // True only when the largest body starts to wait, so its repeated calls do not wake the
        // others each time.
        largestWaits = largest->first == number && !body.Waiting;
        body.Waiting = true;
    }
    // The smaller bodies that wait are told to look again: they are refused now.
    if (largestWaits && FOnRelease) {
        FOnRelease();
    }
    return true;
}

void TBodyBudget::Release(const std::string& address, std::uint64_t number, std::size_t bytes)
{
    {
        const std::lock_guard guard(FLock);
        FInUse -= bytes;
        if (const auto found = FByAddress.find(address); found != FByAddress.end()) {
            found->second.Bytes -= bytes;
            found->second.Bodies.erase(number);
            // Drops an address with its last body, so the map does not grow with every address
            // seen.
            if (found->second.Bodies.empty()) {
                FByAddress.erase(found);
            }
        }
    }
    // A body that booked nothing made no room, so nobody is woken.
    if (FOnRelease && bytes > 0) {
        FOnRelease();
    }
}

} // namespace Velmoserver
