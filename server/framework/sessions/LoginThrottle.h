#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Velmoserver {

// Slows down password guessing from one address without holding a request worker: after a few
// failed logins an address gets a back-off window that doubles with each further failure up to a
// cap, and while the window lasts its logins are refused at once, before any password is checked
// (the caller answers them as wrong logins). An address whose logins are failing has at most one
// password check running at a time. A successful check ends it all; so does a quiet spell, after
// which the address is forgotten. Nobody is locked out for longer than the cap.
//
// Times are whole seconds of the server's clock. Thread-safe.
class TLoginThrottle
{
public:
    struct TPolicy
    {
        // Failures before the first window.
        int FreeFailures = 3;
        std::int64_t FirstWindow = 1;
        std::int64_t MaxWindow = 60;
        // An address without a login for this long starts afresh.
        std::int64_t ForgetAfter = 15 * 60;
        // Addresses remembered at most; beyond it the stalest are forgotten first.
        std::size_t MaxAddresses = 10000;
    };

    TLoginThrottle() = default;
    explicit TLoginThrottle(TPolicy policy) : FPolicy(policy) {}

    // One password check that the throttle allowed. Its outcome is told with Finish; a check that ends
    // without one (an exception on the way) counts as failed.
    class TAttempt
    {
    public:
        TAttempt(TLoginThrottle& throttle, std::string address, std::int64_t started)
            : FThrottle(&throttle), FAddress(std::move(address)), FStarted(started)
        {
        }
        TAttempt(TAttempt&& other) noexcept
            : FThrottle(std::exchange(other.FThrottle, nullptr)), FAddress(std::move(other.FAddress)),
              FStarted(other.FStarted)
        {
        }
        TAttempt(const TAttempt&) = delete;
        TAttempt& operator=(const TAttempt&) = delete;
        TAttempt& operator=(TAttempt&&) = delete;
        ~TAttempt()
        {
            if (FThrottle) {
                FThrottle->Finish(FAddress, false, FStarted);
            }
        }

        void Finish(bool matched, std::int64_t now)
        {
            if (FThrottle) {
                std::exchange(FThrottle, nullptr)->Finish(FAddress, matched, now);
            }
        }

    private:
        TLoginThrottle* FThrottle;
        std::string FAddress;
        std::int64_t FStarted;
    };

    // A password of the address may be checked now; nullopt while its window lasts, or while another
    // check of an address whose logins have failed is running.
    std::optional<TAttempt> TryBegin(std::string_view address, std::int64_t now);

    // Seconds until the address may try again; 0 when it may now.
    std::int64_t WindowLeft(std::string_view address, std::int64_t now) const;

private:
    void Finish(std::string_view address, bool matched, std::int64_t now);

    struct TAddress
    {
        int Failures = 0;
        int Checking = 0;
        std::int64_t BlockedUntil = 0;
        std::int64_t LastSeen = 0;
    };

    std::int64_t WindowAfter(int failures) const;
    // Makes room for one more address.
    void Prune(std::int64_t now);

    TPolicy FPolicy;
    mutable std::mutex FLock;
    std::unordered_map<std::string, TAddress> FAddresses;
};

} // namespace Velmoserver
