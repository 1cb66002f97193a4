#include "server/framework/sessions/LoginThrottle.h"

#include <algorithm>

namespace Velmoserver {

std::optional<TLoginThrottle::TAttempt> TLoginThrottle::TryBegin(std::string_view address, std::int64_t now)
{
    const std::lock_guard guard(FLock);
    auto found = FAddresses.find(std::string(address));
    if (found != FAddresses.end() && found->second.Checking == 0 &&
        now - found->second.LastSeen >= FPolicy.ForgetAfter && now >= found->second.BlockedUntil) {
        FAddresses.erase(found);
        found = FAddresses.end();
    }
    if (found == FAddresses.end()) {
        if (FAddresses.size() >= FPolicy.MaxAddresses) {
            Prune(now);
        }
        found = FAddresses.emplace(std::string(address), TAddress{}).first;
    }
    TAddress& entry = found->second;
    entry.LastSeen = now;
    // Guesses sent side by side would otherwise all be checked before the first failure counts.
    if (now < entry.BlockedUntil || (entry.Failures > 0 && entry.Checking > 0)) {
        return std::nullopt;
    }
    ++entry.Checking;
    return std::optional<TAttempt>(std::in_place, *this, std::string(address), now);
}

void TLoginThrottle::Finish(std::string_view address, bool matched, std::int64_t now)
{
    const std::lock_guard guard(FLock);
    const auto found = FAddresses.find(std::string(address));
    if (found == FAddresses.end()) {
        return;
    }
    TAddress& entry = found->second;
    entry.Checking = std::max(0, entry.Checking - 1);
    entry.LastSeen = now;
    if (matched) {
        entry.Failures = 0;
        entry.BlockedUntil = 0;
        if (entry.Checking == 0) {
            FAddresses.erase(found);
        }
        return;
    }
    ++entry.Failures;
    if (entry.Failures > FPolicy.FreeFailures) {
        entry.BlockedUntil = now + WindowAfter(entry.Failures);
    }
}

std::int64_t TLoginThrottle::WindowLeft(std::string_view address, std::int64_t now) const
{
    const std::lock_guard guard(FLock);
    const auto found = FAddresses.find(std::string(address));
    return found == FAddresses.end() ? 0 : std::max<std::int64_t>(0, found->second.BlockedUntil - now);
}

std::int64_t TLoginThrottle::WindowAfter(int failures) const
{
    std::int64_t window = FPolicy.FirstWindow;
    for (int n = FPolicy.FreeFailures + 1; n < failures && window < FPolicy.MaxWindow; ++n) {
        window *= 2;
    }
    return std::min(window, FPolicy.MaxWindow);
}

void TLoginThrottle::Prune(std::int64_t now)
{
    std::erase_if(FAddresses, [&](const auto& item) {
        const TAddress& entry = item.second;
        return entry.Checking == 0 && now >= entry.BlockedUntil &&
               now - entry.LastSeen >= FPolicy.ForgetAfter;
    });
    while (FAddresses.size() >= FPolicy.MaxAddresses) {
        const auto stalest =
            std::min_element(FAddresses.begin(), FAddresses.end(), [](const auto& a, const auto& b) {
                return a.second.LastSeen < b.second.LastSeen;
            });
        FAddresses.erase(stalest);
    }
}

} // namespace Velmoserver
