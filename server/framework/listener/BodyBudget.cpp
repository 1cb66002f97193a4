#include "server/framework/listener/BodyBudget.h"

#include <utility>

namespace Velmoserver {

TBodyBudget::TReservation::~TReservation()
{
    if (FBudget) {
        FBudget->Release(FBytes);
    }
}

TBodyBudget::TReservation& TBodyBudget::TReservation::operator=(TReservation&& other) noexcept
{
    if (this != &other) {
        if (FBudget) {
            FBudget->Release(FBytes);
        }
        FBudget = std::exchange(other.FBudget, nullptr);
        FBytes = other.FBytes;
    }
    return *this;
}

TBodyBudget::TBodyBudget(std::size_t capacity, std::function<void()> onRelease)
    : FCapacity(capacity), FOnRelease(std::move(onRelease))
{
}

std::optional<TBodyBudget::TReservation> TBodyBudget::TryReserve(std::size_t bytes)
{
    std::size_t inUse = FInUse;
    do {
        if (bytes > FCapacity - inUse) {
            return std::nullopt;
        }
    } while (!FInUse.compare_exchange_weak(inUse, inUse + bytes));
    return TReservation(*this, bytes);
}

void TBodyBudget::Release(std::size_t bytes)
{
    FInUse -= bytes;
    if (FOnRelease) {
        FOnRelease();
    }
}

} // namespace Velmoserver
