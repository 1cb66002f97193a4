/*
 * Decides whether a password check may start and records how it ended. TryBegin tests the
 * address's load and then the pair's own record, and counts the check in both; Finish or Withdraw
 * takes it out again. Failures lengthen the pair's window, while a success clears it and enters
 * the pair in FTrusted. The maps are shared under FLock, which the public calls, Finish and
 * Withdraw take; the other private helpers expect it held or touch no map.
 */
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

std::string_view TLoginThrottle::AddressOf(const std::string& key)
{
    // The result points into key and must not outlive it. The cut is at the first newline, so one
    // inside the login does no harm.
    return std::string_view(key).substr(0, key.find('\n'));
}

std::optional<TLoginThrottle::TAttempt> TLoginThrottle::TryBegin(std::string_view address,
                                                                 std::string_view login, std::int64_t now)
{
    TRefusal refusal = TRefusal::None;
    return TryBegin(address, login, now, refusal);
}

bool TLoginThrottle::IsTrusted(const std::string& key, std::int64_t now) const
{
    const auto found = FTrusted.find(key);
    return found != FTrusted.end() && now < found->second;
}

TLoginThrottle::TAddressLoad& TLoginThrottle::LoadOf(std::string_view address, std::int64_t now)
{
    if (FLoads.size() >= FPolicy.MaxAddresses) {
        // An address with a check under way stays, because its count must still be there when the
        // check ends.
        std::erase_if(FLoads, [&](const auto& item) {
            return item.second.Checking == 0 && now - item.second.WindowStart >= FPolicy.AddressWindow;
        });
    }
    TAddressLoad& load = FLoads[std::string(address)];
    // A new entry has WindowStart 0, so its first use opens a window at now. Checking is not
    // reset, since those checks are still running.
    if (now - load.WindowStart >= FPolicy.AddressWindow) {
        load.Failures = 0;
        load.WindowStart = now;
    }
    return load;
}

std::optional<TLoginThrottle::TAttempt> TLoginThrottle::TryBegin(std::string_view address,
                                                                 std::string_view login, std::int64_t now,
                                                                 TRefusal& refusal)
{
    const std::string key = Key(address, login);
    const std::lock_guard guard(FLock);
    refusal = TRefusal::None;
    // The reference stays valid to the end of this call, as nothing below changes FLoads.
    TAddressLoad& load = LoadOf(address, now);
    const bool trusted = IsTrusted(key, now);
    if (!trusted) {
        if (load.Failures >= FPolicy.MaxFailuresPerAddress) {
            refusal = TRefusal::Failures;
            return std::nullopt;
        }
        // Once one of its checks has failed, the address's checks under way may all fail too: they
        // count towards its failures, or a burst beside the last free failures would pass the cap.
        if (load.Checking >= FPolicy.MaxChecksPerAddress ||
            (load.Failures > 0 && load.Failures + load.Checking >= FPolicy.MaxFailuresPerAddress)) {
            // With the default limits, 28 failures and 2 checks under way end here, as they add up
            // to 30. Before the first failure only the limit of 32 checks applies.
            refusal = TRefusal::Busy;
            return std::nullopt;
        }
    }
    auto found = FAddresses.find(key);
    // A pair quiet for long enough starts afresh here, even if the map never fills and Prune never
    // runs.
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
    // under way count as failures, and after a failure one runs at a time. A login known at the
    // address is checked whatever its failures (its checks wait for each other instead, and its wrong
    // passwords for the window's end), so that guesses there never shut its user out.
    if (!trusted &&
        (now < entry.BlockedUntil || entry.Checking > (entry.Failures > 0 ? 0 : FPolicy.FreeFailures))) {
        // With 3 free failures and none counted yet, four checks may run together and the fifth
        // ends here; after a failure the second one does.
        refusal = TRefusal::Failures;
        return std::nullopt;
    }
    // Both counts rise only after the last refusal, so a refused try leaves nothing to take back.
    ++entry.Checking;
    ++load.Checking;
    return std::optional<TAttempt>(std::in_place, *this, key, now, TStanding{entry.Failures > 0, trusted});
}

void TLoginThrottle::Finish(const std::string& key, bool matched, std::int64_t now)
{
    const std::lock_guard guard(FLock);
    TAddressLoad& load = LoadOf(AddressOf(key), now);
    load.Checking = std::max(0, load.Checking - 1);
    if (matched) {
        if (FTrusted.size() >= FPolicy.MaxAddresses) {
            std::erase_if(FTrusted, [&](const auto& item) { return now >= item.second; });
        }
        // If dropping the expired pairs made no room, this success is not recorded, which keeps
        // the map within MaxAddresses.
        if (FTrusted.size() < FPolicy.MaxAddresses) {
            FTrusted[key] = now + FPolicy.TrustFor;
        }
    } else {
        ++load.Failures;
    }
    const auto found = FAddresses.find(key);
    // Prune may have evicted the pair while its check was running; the address's load above has
    // been updated all the same.
    if (found == FAddresses.end()) {
        return;
    }
    TAddress& entry = found->second;
    // After such an eviction the entry can be a newer one that never counted this check, so the
    // count is kept from going below zero.
    entry.Checking = std::max(0, entry.Checking - 1);
    entry.LastSeen = now;
    if (matched) {
        entry.Failures = 0;
        entry.BlockedUntil = 0;
        // Other checks of the pair may still be running, and the entry holds their count until
        // they end.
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

// Takes back only the two counts; failures, window and LastSeen stay as they were.
void TLoginThrottle::Withdraw(const std::string& key)
{
    const std::lock_guard guard(FLock);
    if (const auto load = FLoads.find(std::string(AddressOf(key))); load != FLoads.end()) {
        load->second.Checking = std::max(0, load->second.Checking - 1);
    }
    if (const auto found = FAddresses.find(key); found != FAddresses.end()) {
        found->second.Checking = std::max(0, found->second.Checking - 1);
    }
}

std::int64_t TLoginThrottle::WindowLeft(std::string_view address, std::string_view login,
                                        std::int64_t now) const
{
    const std::lock_guard guard(FLock);
    std::int64_t left = 0;
    if (const auto found = FAddresses.find(Key(address, login)); found != FAddresses.end()) {
        left = found->second.BlockedUntil - now;
    }
    // Being const, this cannot renew a passed window as LoadOf does; such a window gives zero or
    // less here, which the last line turns into 0.
    const auto load = FLoads.find(std::string(address));
    if (load != FLoads.end() && load->second.Failures >= FPolicy.MaxFailuresPerAddress &&
        !IsTrusted(Key(address, login), now)) {
        left = std::max(left, load->second.WindowStart + FPolicy.AddressWindow - now);
    }
    return std::max<std::int64_t>(0, left);
}

std::int64_t TLoginThrottle::WindowAfter(int failures) const
{
    std::int64_t window = FPolicy.FirstWindow;
    // With the defaults, failure 4 gives 1 second, failure 5 gives 2 and failure 9 gives 32;
    // failure 10 reaches 64 and is cut to 60. Stopping at the cap also keeps the doubling from
    // overflowing.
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
    // If too few entries had lapsed, the longest unseen go, even blocked ones or ones with a check
    // under way, until the caller can add one.
    while (FAddresses.size() >= FPolicy.MaxAddresses) {
        const auto stalest =
            std::min_element(FAddresses.begin(), FAddresses.end(), [](const auto& a, const auto& b) {
                return a.second.LastSeen < b.second.LastSeen;
            });
        FAddresses.erase(stalest);
    }
}

} // namespace Velmoserver
