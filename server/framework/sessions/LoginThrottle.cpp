#include "server/framework/sessions/LoginThrottle.h"

#include <algorithm>

namespace Velmoserver {

std::string TLoginThrottle::Key(std::string_view address, std::string_view login)
{
    // A byte no address holds keeps the pairs apart.
    std::string key(address);
    key += '\n';
    key += login;
    return key;
}

std::optional<TLoginThrottle::TAttempt> TLoginThrottle::TryBegin(std::string_view address,
                                                                 std::string_view login, std::int64_t now)
{
    const std::string key = Key(address, login);
    const std::lock_guard guard(FLock);
    auto found = FAddresses.find(key);
    if (found != FAddresses.end() && found->second.Checking == 0 &&
        now - found->second.LastSeen >= FPolicy.ForgetAfter && now >= found->second.BlockedUntil) {
        FAddresses.erase(found);
        found = FAddresses.end();
    }
    if (found == FAddresses.end()) {
        if (FAddresses.size() >= FPolicy.MaxAddresses) {
            Prune(now);
        }
        found = FAddresses.emplace(key, TAddress{}).first;
    }
    TAddress& entry = found->second;
    entry.LastSeen = now;
    // Guesses sent side by side would otherwise all be checked before the first failure counts: checks
    // under way count as failures, and after a failure one runs at a time.
    if (now < entry.BlockedUntil || entry.Checking > (entry.Failures > 0 ? 0 : FPolicy.FreeFailures)) {
        return std::nullopt;
    }
    ++entry.Checking;
    return std::optional<TAttempt>(std::in_place, *this, key, now);
}

void TLoginThrottle::Finish(const std::string& key, bool matched, std::int64_t now)
{
    const std::lock_guard guard(FLock);
    const auto found = FAddresses.find(key);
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

void TLoginThrottle::Withdraw(const std::string& key)
{
    const std::lock_guard guard(FLock);
    if (const auto found = FAddresses.find(key); found != FAddresses.end()) {
        found->second.Checking = std::max(0, found->second.Checking - 1);
    }
}

std::int64_t TLoginThrottle::WindowLeft(std::string_view address, std::string_view login,
                                        std::int64_t now) const
{
    const std::lock_guard guard(FLock);
    const auto found = FAddresses.find(Key(address, login));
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
