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

// Slows down password guessing without holding a request worker. Each client address and login
// apart (so that the other users behind one office router go on): after a few failed logins it gets
// a back-off window that doubles with each further failure up to a cap, and while the window lasts
// its logins are refused at once, before any password is checked (the caller answers them with the
// throttle's own text). Checks under way count as failures until they end, so a burst of guesses sent
// side by side gets no more checks than guesses sent one after the other; once one has failed, at
// most one check runs at a time. A successful check ends it all; so does a quiet spell, after which
// the pair is forgotten. Nobody is locked out for longer than the cap.
//
// Each address across all its logins as well, so that one address guessing new names cannot take
// the checks from the others: at most MaxChecksPerAddress of its checks run at once, enough for an
// office logging in at nine behind one router (more are told the server is busy), and after
// MaxFailuresPerAddress failures within AddressWindow its logins wait for the window's end.
//
// A login that has succeeded from the address (within TrustFor) passes all of these, its own
// window too, so that a guesser on an office's address, even one guessing that very login, never
// shuts its user out: every password of it is checked (TAttempt::IsKnown), its checks one at a time
// and ahead of the others waiting for a slot, so that guesses, from that address or any other, fill
// no line before it; the caller holds back the answer to a wrong one until the login's window ends
// (WindowLeft), so that the guesser is slowed down and the user is not.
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
        // An address and login without a login for this long start afresh.
        std::int64_t ForgetAfter = 15 * 60;
        // Addresses and logins remembered at most; beyond it the stalest are forgotten first.
        std::size_t MaxAddresses = 10000;
        std::int32_t MaxChecksPerAddress = 32;
        std::int32_t MaxFailuresPerAddress = 30;
        std::int64_t AddressWindow = 60;
        // How long a login that succeeded from an address passes that address's caps.
        std::int64_t TrustFor = 7 * 24 * 60 * 60;
    };

    // Why TryBegin refused a check.
    enum class TRefusal
    {
        None,
        // The login's or the address's failures: wait WindowLeft seconds.
        Failures,
        // The address's checks under way: try again in a moment.
        Busy,
    };

    // What the throttle knew of the login from the address when its check began.
    struct TStanding
    {
        // It had failed since its last success: slowed down.
        bool Failed = false;
        // It had succeeded within TrustFor.
        bool Known = false;
    };

    TLoginThrottle() = default;
    explicit TLoginThrottle(TPolicy policy) : FPolicy(policy) {}

    // One password check that the throttle allowed. Its outcome is told with Finish; a check that ends
    // without one (an exception on the way) counts as failed.
    class TAttempt
    {
    public:
        TAttempt(TLoginThrottle& throttle, std::string key, std::int64_t started, TStanding standing)
            : FThrottle(&throttle), FKey(std::move(key)), FStarted(started), FStanding(standing)
        {
        }
        TAttempt(TAttempt&& other) noexcept
            : FThrottle(std::exchange(other.FThrottle, nullptr)), FKey(std::move(other.FKey)),
              FStarted(other.FStarted), FStanding(other.FStanding)
        {
        }
        TAttempt(const TAttempt&) = delete;
        TAttempt& operator=(const TAttempt&) = delete;
        TAttempt& operator=(TAttempt&&) = delete;
        ~TAttempt()
        {
            if (FThrottle) {
                FThrottle->Finish(FKey, false, FStarted);
            }
        }

        void Finish(bool matched, std::int64_t now)
        {
            if (FThrottle) {
                std::exchange(FThrottle, nullptr)->Finish(FKey, matched, now);
            }
        }

        // Whether the login had failed from the address since its last success before this check
        // began: the throttle slows it down, one check at a time.
        bool FollowsFailure() const { return FStanding.Failed; }
        // Whether the login had succeeded from the address lately: a user known there, whom guesses
        // must not keep waiting or shut out.
        bool IsKnown() const { return FStanding.Known; }
        // The address and login, apart by a byte neither holds.
        const std::string& Key() const { return FKey; }

        // The check did not take place: it counts neither way.
        void Withdraw()
        {
            if (FThrottle) {
                std::exchange(FThrottle, nullptr)->Withdraw(FKey);
            }
        }

    private:
        TLoginThrottle* FThrottle;
        std::string FKey;
        std::int64_t FStarted;
        TStanding FStanding;
    };

    // A password of the login from the address may be checked now; nullopt while its window lasts,
    // while its checks under way and failures reach the free ones, or while another check runs after
    // a failure.
    std::optional<TAttempt> TryBegin(std::string_view address, std::string_view login, std::int64_t now);
    std::optional<TAttempt> TryBegin(std::string_view address, std::string_view login, std::int64_t now,
                                     TRefusal& refusal);

    // Seconds until the login from the address may try again; 0 when it may now.
    std::int64_t WindowLeft(std::string_view address, std::string_view login, std::int64_t now) const;

private:
    static std::string Key(std::string_view address, std::string_view login);
    void Finish(const std::string& key, bool matched, std::int64_t now);
    void Withdraw(const std::string& key);

    struct TAddress
    {
        int Failures = 0;
        int Checking = 0;
        std::int64_t BlockedUntil = 0;
        std::int64_t LastSeen = 0;
    };

    struct TAddressLoad
    {
        int Checking = 0;
        int Failures = 0;
        std::int64_t WindowStart = 0;
    };

    static std::string_view AddressOf(const std::string& key);
    std::int64_t WindowAfter(int failures) const;
    bool IsTrusted(const std::string& key, std::int64_t now) const;
    // Where the address's window has passed, a new one.
    TAddressLoad& LoadOf(std::string_view address, std::int64_t now);
    // Makes room for one more address.
    void Prune(std::int64_t now);

    TPolicy FPolicy;
    mutable std::mutex FLock;
    std::unordered_map<std::string, TAddress> FAddresses;
    std::unordered_map<std::string, TAddressLoad> FLoads;
    // Address and login pairs that succeeded, with the time their trust ends.
    std::unordered_map<std::string, std::int64_t> FTrusted;
};

} // namespace Velmoserver
