#include "server/framework/listener/BodyBudget.h"

#include <utility>

namespace Velmoserver {

TBodyBudget::TReservation::TReservation(TReservation&& other) noexcept
    : FBudget(std::exchange(other.FBudget, nullptr)), FAddress(std::move(other.FAddress)),
      FBytes(std::exchange(other.FBytes, 0))
{
}

TBodyBudget::TReservation& TBodyBudget::TReservation::operator=(TReservation&& other) noexcept
{
    if (this != &other) {
        Release();
        FBudget = std::exchange(other.FBudget, nullptr);
        FAddress = std::move(other.FAddress);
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
    if (!FBudget->TryReserve(FAddress, bytes)) {
        return false;
    }
    FBytes += bytes;
    return true;
}

void TBodyBudget::TReservation::Release()
{
    if (FBudget) {
        std::exchange(FBudget, nullptr)->Release(FAddress, std::exchange(FBytes, 0));
    }
}

TBodyBudget::TBodyBudget(std::size_t capacity, std::size_t shareDivisor, std::function<void()> onRelease)
    : FCapacity(capacity), FShare(capacity / shareDivisor), FOnRelease(std::move(onRelease))
{
}

std::size_t TBodyBudget::InUse() const
{
    const std::lock_guard guard(FLock);
    return FInUse;
}

bool TBodyBudget::TryReserve(const std::string& address, std::size_t bytes)
{
    const std::lock_guard guard(FLock);
    std::size_t& held = FByAddress[address];
    if (bytes > FCapacity - FInUse || bytes > FShare - held) {
        if (held == 0) {
            FByAddress.erase(address);
        }
        return false;
    }
    held += bytes;
    FInUse += bytes;
    return true;
}

void TBodyBudget::Release(const std::string& address, std::size_t bytes)
{
    {
        const std::lock_guard guard(FLock);
        FInUse -= bytes;
        if (const auto found = FByAddress.find(address);
            found != FByAddress.end() && (found->second -= bytes) == 0) {
            FByAddress.erase(found);
        }
    }
    if (FOnRelease && bytes > 0) {
        FOnRelease();
    }
}

} // namespace Velmoserver
