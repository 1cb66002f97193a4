#include "server/framework/sessions/LoginThrottle.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Velmoserver;

namespace {

enum class TOutcome { Refused, Failed, Matched, Abandoned };

struct TStep
{
    std::int64_t time;
    const char* address;
    TOutcome outcome;        // of a login tried at that time
    std::int64_t windowLeft; // of the address afterwards
};

const char* const Login = "admin";

// Logins of one login name one after the other: each step begins a check (or is refused) and ends it.
void RunSteps(TLoginThrottle& throttle, const std::vector<TStep>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TStep& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(step.time));
        std::optional<TLoginThrottle::TAttempt> attempt = throttle.TryBegin(step.address, Login, step.time);
        EXPECT_EQ(attempt.has_value(), step.outcome != TOutcome::Refused);
        if (attempt && step.outcome != TOutcome::Abandoned) {
            attempt->Finish(step.outcome == TOutcome::Matched, step.time);
        }
        attempt.reset();
        EXPECT_EQ(throttle.WindowLeft(step.address, Login, step.time), step.windowLeft);
    }
}

const char* const A = "10.0.0.7";
const char* const B = "10.0.0.8";

} // namespace

TEST(LoginThrottle, FailuresOpenAGrowingCappedWindowThatAlwaysEnds)
{
    TLoginThrottle throttle({3, 1, 8, 900, 100});
    RunSteps(throttle, {
                           {100, A, TOutcome::Failed, 0},
                           {100, A, TOutcome::Failed, 0},
                           {100, A, TOutcome::Failed, 0},
                           {100, A, TOutcome::Failed, 1},  // the fourth opens a window of 1 s
                           {100, A, TOutcome::Refused, 1}, // refused within it, window unchanged
                           {100, B, TOutcome::Failed, 0},  // another address is not concerned
                           {101, A, TOutcome::Failed, 2},
                           {102, A, TOutcome::Refused, 1},
                           {103, A, TOutcome::Failed, 4},
                           {107, A, TOutcome::Failed, 8},
                           {115, A, TOutcome::Failed, 8}, // capped
                           {120, A, TOutcome::Refused, 3},
                           {123, A, TOutcome::Abandoned, 8}, // a check that ends without an outcome failed
                           {131, A, TOutcome::Matched, 0}, // the window has ended: the right password passes
                           {131, A, TOutcome::Failed, 0},  // and the count starts again
                       });
}

TEST(LoginThrottle, AQuietAddressIsForgottenAndTheStalestGiveWayWhenFull)
{
    TLoginThrottle throttle({1, 10, 60, 900, 2});
    RunSteps(throttle, {
                           {0, A, TOutcome::Failed, 0},
                           {0, A, TOutcome::Failed, 10},
                           {900, A, TOutcome::Failed, 0}, // 15 minutes quiet: a first failure again
                           {901, A, TOutcome::Failed, 10},
                           {902, B, TOutcome::Failed, 0},
                           {903, "10.0.0.9", TOutcome::Failed, 0}, // full: A, the stalest, is forgotten
                           {904, A, TOutcome::Failed, 0},
                       });
}

TEST(LoginThrottle, AFailingAddressHasOneCheckAtATime)
{
    TLoginThrottle throttle;
    // Without failures, logins of one address run side by side (an office behind one router).
    std::optional<TLoginThrottle::TAttempt> first = throttle.TryBegin(A, Login, 0);
    std::optional<TLoginThrottle::TAttempt> second = throttle.TryBegin(A, Login, 0);
    ASSERT_TRUE(first && second);
    second->Finish(false, 0);
    // Once one failed, a guess sent beside a running check is refused at once.
    EXPECT_FALSE(throttle.TryBegin(A, Login, 0));
    EXPECT_TRUE(throttle.TryBegin(B, Login, 0));
    first->Finish(true, 0);
    EXPECT_TRUE(throttle.TryBegin(A, Login, 0));
}

TEST(LoginThrottle, ChecksUnderWayCountFromTheFirstAndEachLoginOfAnAddressHasItsOwnCount)
{
    TLoginThrottle throttle({3, 1, 8, 900, 100});
    // A burst side by side gets as many checks as the free failures and one more, no more.
    std::vector<TLoginThrottle::TAttempt> burst;
    for (int i = 0; i < 60; ++i) {
        if (std::optional<TLoginThrottle::TAttempt> attempt = throttle.TryBegin(A, Login, 0)) {
            burst.push_back(std::move(*attempt));
        }
    }
    EXPECT_EQ(burst.size(), 4u);
    // Another login of the same address, and the same login of another, go on.
    EXPECT_TRUE(throttle.TryBegin(A, "clerk", 0));
    EXPECT_TRUE(throttle.TryBegin(B, Login, 0));
    for (TLoginThrottle::TAttempt& attempt : burst) {
        attempt.Finish(false, 0);
    }
    EXPECT_EQ(throttle.WindowLeft(A, Login, 0), 1);
    EXPECT_EQ(throttle.WindowLeft(A, "clerk", 0), 0);
    // A check withdrawn unchecked counts neither way.
    std::optional<TLoginThrottle::TAttempt> withdrawn = throttle.TryBegin(B, "clerk", 0);
    ASSERT_TRUE(withdrawn);
    withdrawn->Withdraw();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(throttle.TryBegin(B, "clerk", 0)) << i;
    }
    EXPECT_EQ(throttle.WindowLeft(B, "clerk", 0), 0);
}

TEST(LoginThrottle, AThrottledLoginHoldsBackOnlyItsOwnAddressAndLogin)
{
    TLoginThrottle throttle({3, 1, 8, 900, 100});
    RunSteps(throttle, {
                           {0, A, TOutcome::Failed, 0},
                           {0, A, TOutcome::Failed, 0},
                           {0, A, TOutcome::Failed, 0},
                           {0, A, TOutcome::Failed, 1},
                       });
    struct Case
    {
        const char* name;
        const char* address;
        const char* login;
        bool allowed;
    };
    const Case cases[] = {
        {"the throttled login from its address", A, Login, false},
        {"another user behind the address", A, "clerk", true},
        {"the throttled login from another address", B, Login, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(throttle.TryBegin(test.address, test.login, 0).has_value(), test.allowed);
    }
}

// Before, guesses of a new login name each were all checked: one address took every check.
TEST(LoginThrottle, AnAddressGuessingNewNamesIsCappedAcrossLoginsButNotAPastSuccess)
{
    TLoginThrottle::TPolicy policy{3, 1, 8, 900, 100};
    policy.MaxChecksPerAddress = 2;
    policy.MaxFailuresPerAddress = 5;
    policy.AddressWindow = 60;
    TLoginThrottle throttle(policy);
    // The admin logged in from A once: that pair passes A's caps from then on.
    throttle.TryBegin(A, "admin", 0)->Finish(true, 0);

    TLoginThrottle::TRefusal refusal = TLoginThrottle::TRefusal::None;
    std::optional<TLoginThrottle::TAttempt> first = throttle.TryBegin(A, "guess0", 0, refusal);
    std::optional<TLoginThrottle::TAttempt> second = throttle.TryBegin(A, "guess1", 0, refusal);
    ASSERT_TRUE(first && second);
    struct Case
    {
        const char* name;
        const char* address;
        const char* login;
        bool checked;
        TLoginThrottle::TRefusal refusal;
    };
    const Case inFlight[] = {
        {"a third new name beside two under way", A, "guess2", false, TLoginThrottle::TRefusal::Busy},
        {"another address", B, "guess2", true, TLoginThrottle::TRefusal::None},
        {"the admin who logged in from there", A, "admin", true, TLoginThrottle::TRefusal::None},
    };
    for (const Case& test : inFlight) {
        SCOPED_TRACE(test.name);
        std::optional<TLoginThrottle::TAttempt> attempt = throttle.TryBegin(test.address, test.login, 1, refusal);
        EXPECT_EQ(attempt.has_value(), test.checked);
        EXPECT_EQ(refusal, test.refusal);
        if (attempt) {
            attempt->Withdraw();
        }
    }
    first->Finish(false, 1);
    second->Finish(false, 1);
    for (int i = 2; i < 5; ++i) {
        throttle.TryBegin(A, "guess" + std::to_string(i), 2)->Finish(false, 2);
    }
    // Five failures of five names: the address waits for its window's end, its past success does not.
    const Case afterFailures[] = {
        {"a new name", A, "guess9", false, TLoginThrottle::TRefusal::Failures},
        {"another address", B, "guess9", true, TLoginThrottle::TRefusal::None},
        {"the admin who logged in from there", A, "admin", true, TLoginThrottle::TRefusal::None},
    };
    for (const Case& test : afterFailures) {
        SCOPED_TRACE(test.name);
        std::optional<TLoginThrottle::TAttempt> attempt = throttle.TryBegin(test.address, test.login, 3, refusal);
        EXPECT_EQ(attempt.has_value(), test.checked);
        EXPECT_EQ(refusal, test.refusal);
        if (attempt) {
            attempt->Withdraw();
        }
    }
    EXPECT_EQ(throttle.WindowLeft(A, "guess9", 3), 57);
    EXPECT_TRUE(throttle.TryBegin(A, "guess9", 60)) << "a new window";
}

// Before, 29 failures and 32 checks side by side gave an address 61 checks in one window.
TEST(LoginThrottle, ChecksUnderWayCountTowardsTheAddresssFailuresOnceOneHasFailed)
{
    TLoginThrottle::TPolicy policy{3, 1, 8, 900, 100};
    policy.MaxChecksPerAddress = 4;
    policy.MaxFailuresPerAddress = 5;
    TLoginThrottle throttle(policy);
    TLoginThrottle::TRefusal refusal = TLoginThrottle::TRefusal::None;
    // Without a failure yet the checks run side by side up to their own cap (an office at nine).
    std::vector<TLoginThrottle::TAttempt> office;
    for (int i = 0; i < 4; ++i) {
        std::optional<TLoginThrottle::TAttempt> attempt =
            throttle.TryBegin(A, "clerk" + std::to_string(i), 0, refusal);
        ASSERT_TRUE(attempt) << i;
        office.push_back(std::move(*attempt));
    }
    EXPECT_FALSE(throttle.TryBegin(A, "clerk4", 0, refusal));
    EXPECT_EQ(refusal, TLoginThrottle::TRefusal::Busy);
    for (TLoginThrottle::TAttempt& attempt : office) {
        attempt.Finish(true, 0);
    }
    // Three failures of new names; then of a burst of guesses only as many are checked as the
    // failures left in the window, and the rest are told the server is busy.
    for (int i = 0; i < 3; ++i) {
        throttle.TryBegin(A, "guess" + std::to_string(i), 1)->Finish(false, 1);
    }
    std::vector<TLoginThrottle::TAttempt> burst;
    int busy = 0;
    for (int i = 3; i < 7; ++i) {
        std::optional<TLoginThrottle::TAttempt> attempt =
            throttle.TryBegin(A, "guess" + std::to_string(i), 1, refusal);
        if (attempt) {
            burst.push_back(std::move(*attempt));
        } else {
            busy += refusal == TLoginThrottle::TRefusal::Busy ? 1 : 0;
        }
    }
    EXPECT_EQ(burst.size(), 2u);
    EXPECT_EQ(busy, 2);
    for (TLoginThrottle::TAttempt& attempt : burst) {
        attempt.Finish(false, 1);
    }
    EXPECT_FALSE(throttle.TryBegin(A, "guess9", 1, refusal));
    EXPECT_EQ(refusal, TLoginThrottle::TRefusal::Failures);
}

TEST(LoginThrottle, AnAttemptTellsWhetherItsLoginHadFailedFromItsAddressOrIsKnownThere)
{
    TLoginThrottle throttle;
    struct TCase
    {
        const char* address;
        const char* login;
        // The outcome of the attempt begun now; Abandoned ends it unfinished.
        TOutcome outcome;
        bool followsFailure;
        bool known;
    };
    const std::vector<TCase> cases{
        {A, "clerk", TOutcome::Failed, false, false}, // the first attempt follows nothing
        {A, "clerk", TOutcome::Abandoned, true, false},
        {A, "boss", TOutcome::Matched, false, false}, // another login of the address
        {B, "clerk", TOutcome::Matched, false, false}, // the login from another address
        {A, "clerk", TOutcome::Matched, true, false},  // the abandoned attempt counted as failed
        {A, "clerk", TOutcome::Failed, false, true},   // a match ends it all, and makes it known
        {A, "clerk", TOutcome::Matched, true, true},   // known still after it has failed
        {A, "boss", TOutcome::Failed, false, true},    // others' failures leave it known
        {B, "boss", TOutcome::Failed, false, false},   // known from its own address only
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE("attempt " + std::to_string(i));
        std::optional<TLoginThrottle::TAttempt> attempt = throttle.TryBegin(c.address, c.login, 100);
        ASSERT_TRUE(attempt);
        EXPECT_EQ(attempt->FollowsFailure(), c.followsFailure);
        EXPECT_EQ(attempt->IsKnown(), c.known);
        if (c.outcome != TOutcome::Abandoned) {
            attempt->Finish(c.outcome == TOutcome::Matched, 100);
        }
    }
}

// Before, a guesser of the office's user at the office's address shut that user out there: the
// user's right password was refused within the window the guesses opened.
TEST(LoginThrottle, ALoginKnownAtItsAddressIsCheckedWhateverItsFailuresAndItsWindowStillGrows)
{
    TLoginThrottle throttle({3, 1, 8, 900, 100});
    throttle.TryBegin(A, Login, 0)->Finish(true, 0);
    RunSteps(throttle, {
                           {10, A, TOutcome::Failed, 0},
                           {10, A, TOutcome::Failed, 0},
                           {10, A, TOutcome::Failed, 0},
                           {10, A, TOutcome::Failed, 1}, // the window opens as for anyone
                           {10, A, TOutcome::Failed, 2}, // checked within it, and it grows
                           {10, A, TOutcome::Matched, 0}, // the right password within it passes
                           {10, B, TOutcome::Failed, 0},
                           {10, B, TOutcome::Failed, 0},
                           {10, B, TOutcome::Failed, 0},
                           {10, B, TOutcome::Failed, 1},
                           {10, B, TOutcome::Refused, 1}, // not known at that address
                       });
    // Checks of the known login run side by side here; the slots run them one at a time.
    std::optional<TLoginThrottle::TAttempt> first = throttle.TryBegin(A, Login, 11);
    first->Finish(false, 11);
    std::optional<TLoginThrottle::TAttempt> running = throttle.TryBegin(A, Login, 11);
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->IsKnown() && running->FollowsFailure());
    EXPECT_TRUE(throttle.TryBegin(A, Login, 11));
}
