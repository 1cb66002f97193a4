#include "server/framework/sessions/PasswordCheckSlots.h"

#include "testsupport/files/WaitUntil.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <optional>
#include <thread>
#include <vector>

using namespace Velmoserver;

TEST(PasswordCheckSlots, LeaveAQuarterOfTheCoresToOtherRequests)
{
    struct TCase
    {
        std::size_t cores;
        std::size_t slots;
    };
    const std::vector<TCase> cases{
        {0, 1}, // no count known: one check still runs
        {1, 1}, // a single core: logins must go on
        {2, 1}, {3, 2}, {4, 3}, {7, 6}, {8, 6}, {15, 12}, {16, 12}, {64, 48},
    };
    for (const TCase& row : cases) {
        EXPECT_EQ(TPasswordCheckSlots::SlotsForCores(row.cores), row.slots) << row.cores << " cores";
    }
}

namespace {

// The first count cores of the current CPU set; fewer when it has fewer.
cpu_set_t FirstCores(std::size_t count)
{
    cpu_set_t current;
    CPU_ZERO(&current);
    ::sched_getaffinity(0, sizeof(current), &current);
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int core = 0; core < CPU_SETSIZE && static_cast<std::size_t>(CPU_COUNT(&first)) < count; ++core) {
        if (CPU_ISSET(core, &current)) {
            CPU_SET(core, &first);
        }
    }
    return first;
}

} // namespace

TEST(PasswordCheckSlots, CountTheCoresOfTheCpuSetNotOfTheMachine)
{
    if (std::thread::hardware_concurrency() < 4 || TPasswordCheckSlots::UsableCores() < 4) {
        GTEST_SKIP() << "fewer than four cores to narrow";
    }
    for (const std::size_t cores : {1u, 4u}) {
        // On a thread of its own, so that narrowing its CPU set leaves the test's threads alone.
        bool narrowed = false;
        std::size_t usable = 0;
        std::size_t slots = 0;
        std::thread([&] {
            const cpu_set_t set = FirstCores(cores);
            narrowed = ::sched_setaffinity(0, sizeof(set), &set) == 0;
            usable = TPasswordCheckSlots::UsableCores();
            slots = TPasswordCheckSlots().Capacity();
        }).join();
        ASSERT_TRUE(narrowed) << cores;
        EXPECT_EQ(usable, cores);
        EXPECT_EQ(slots, TPasswordCheckSlots::SlotsForCores(cores));
    }
}

TEST(PasswordCheckSlots, ACheckBeyondTheSlotsWaitsOnlyWhileFewerThanAllowedWait)
{
    struct TCase
    {
        std::size_t maxWaiting;
        bool gotSlot;
    };
    for (const TCase& row : {TCase{0, false}, TCase{1, true}}) {
        SCOPED_TRACE(row.maxWaiting);
        TPasswordCheckSlots slots(1, row.maxWaiting);
        std::optional<TPasswordCheckSlots::TSlot> held(slots.Take());
        ASSERT_TRUE(*held);
        bool got = false;
        std::thread waiter([&] { got = static_cast<bool>(slots.Take()); });
        if (row.gotSlot) {
            // The waiter, once in line, is given the slot when it is let go.
            EXPECT_TRUE(TestSupport::WaitUntil([&slots] { return slots.Waiting() == 1; }));
            held.reset();
        }
        // One that may not wait is refused while the slot is still held.
        waiter.join();
        EXPECT_EQ(got, row.gotSlot);
    }
}

namespace {

// What a waiter saw when it ran.
struct TWaiterRun
{
    bool Granted = false;
    std::thread::id Thread;
    // A slot could be had beside its own.
    bool AnotherFree = false;
};

// A waiter that tells its run through the promise.
TPasswordCheckSlots::TWaiter Recording(TPasswordCheckSlots& slots, std::shared_ptr<std::promise<TWaiterRun>> run)
{
    return [&slots, run](TPasswordCheckSlots::TSlot slot) {
        run->set_value({static_cast<bool>(slot), std::this_thread::get_id(), static_cast<bool>(slots.TryTake())});
    };
}

bool RunsWithin(std::future<TWaiterRun>& run, std::chrono::seconds limit = std::chrono::seconds(10))
{
    return run.wait_for(limit) == std::future_status::ready;
}

} // namespace

TEST(PasswordCheckSlots, AWaiterRunsOnACheckThreadHoldingTheSlotFreeOrLetGo)
{
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "a slot free" : "the slot let go");
        TPasswordCheckSlots slots(1, 2);
        std::optional<TPasswordCheckSlots::TSlot> held;
        if (!free) {
            held.emplace(slots.TryTake());
            ASSERT_TRUE(*held);
        }
        auto run = std::make_shared<std::promise<TWaiterRun>>();
        std::future<TWaiterRun> ran = run->get_future();
        const std::optional<std::uint64_t> ticket = slots.Enqueue(Recording(slots, run));
        ASSERT_TRUE(ticket);
        if (!free) {
            EXPECT_FALSE(RunsWithin(ran, std::chrono::seconds(0))) << "ran before the slot was let go";
            held.reset();
        }
        ASSERT_TRUE(RunsWithin(ran));
        const TWaiterRun seen = ran.get();
        EXPECT_TRUE(seen.Granted);
        EXPECT_NE(seen.Thread, std::this_thread::get_id());
        EXPECT_FALSE(seen.AnotherFree) << "the waiter did not hold the only slot";
        EXPECT_FALSE(slots.Cancel(*ticket)) << "a waiter that ran is out of line";
        slots.Drain();
        EXPECT_TRUE(slots.TryTake()) << "the waiter's slot was not given back";
    }
}

TEST(PasswordCheckSlots, BeyondTheLineAWaiterIsRefusedAndACancelledOneFreesItsPlace)
{
    TPasswordCheckSlots slots(1, 1);
    std::optional<TPasswordCheckSlots::TSlot> held(slots.TryTake());
    ASSERT_TRUE(*held);
    auto first = std::make_shared<std::promise<TWaiterRun>>();
    std::future<TWaiterRun> firstRan = first->get_future();
    const std::optional<std::uint64_t> ticket = slots.Enqueue(Recording(slots, first));
    ASSERT_TRUE(ticket);
    auto beyond = std::make_shared<std::promise<TWaiterRun>>();
    std::future<TWaiterRun> beyondRan = beyond->get_future();
    EXPECT_FALSE(slots.Enqueue(Recording(slots, beyond)));
    // The waiters alone hold the promises now.
    first.reset();
    beyond.reset();

    EXPECT_TRUE(slots.Cancel(*ticket));
    EXPECT_FALSE(slots.Cancel(*ticket));
    auto next = std::make_shared<std::promise<TWaiterRun>>();
    std::future<TWaiterRun> nextRan = next->get_future();
    ASSERT_TRUE(slots.Enqueue(Recording(slots, next))) << "the cancelled waiter kept its place";
    held.reset();
    ASSERT_TRUE(RunsWithin(nextRan));
    EXPECT_TRUE(nextRan.get().Granted);
    slots.Drain();
    // Dropped unrun: their promises are broken, never kept.
    EXPECT_THROW(firstRan.get(), std::future_error);
    EXPECT_THROW(beyondRan.get(), std::future_error);
}

TEST(PasswordCheckSlots, AWaiterWhoseWaitRunsOutRunsWithoutASlotAndTheSlotGoesToTheNext)
{
    TPasswordCheckSlots slots(1, 2, std::chrono::milliseconds(50));
    std::optional<TPasswordCheckSlots::TSlot> held(slots.TryTake());
    ASSERT_TRUE(*held);
    auto late = std::make_shared<std::promise<TWaiterRun>>();
    std::future<TWaiterRun> lateRan = late->get_future();
    ASSERT_TRUE(slots.Enqueue(Recording(slots, late)));
    ASSERT_TRUE(RunsWithin(lateRan));
    const TWaiterRun seen = lateRan.get();
    EXPECT_FALSE(seen.Granted);
    EXPECT_FALSE(seen.AnotherFree) << "a refused waiter was given the held slot";

    auto next = std::make_shared<std::promise<TWaiterRun>>();
    std::future<TWaiterRun> nextRan = next->get_future();
    ASSERT_TRUE(slots.Enqueue(Recording(slots, next)));
    held.reset();
    ASSERT_TRUE(RunsWithin(nextRan));
    EXPECT_TRUE(nextRan.get().Granted);
}

TEST(PasswordCheckSlots, AWaiterAheadGoesBeforeTheOthersAndPutsOutTheLastOfThemWhenTheLineIsFull)
{
    struct TRuns
    {
        std::mutex Lock;
        std::vector<std::string> Granted;
        std::vector<std::string> Refused;
    } runs;
    const auto named = [&runs](std::string name) {
        return [&runs, name](TPasswordCheckSlots::TSlot slot) {
            const std::lock_guard lock(runs.Lock);
            (slot ? runs.Granted : runs.Refused).push_back(name);
        };
    };
    TPasswordCheckSlots slots(1, 3);
    std::optional<TPasswordCheckSlots::TSlot> held(slots.TryTake());
    ASSERT_TRUE(*held);
    ASSERT_TRUE(slots.Enqueue(named("first")));
    ASSERT_TRUE(slots.Enqueue(named("second")));
    ASSERT_TRUE(slots.Enqueue(named("known1"), TPasswordCheckSlots::TPlace::Ahead));
    // The line is full: one ahead puts out the last of the others, one not ahead is dropped.
    ASSERT_TRUE(slots.Enqueue(named("known2"), TPasswordCheckSlots::TPlace::Ahead));
    EXPECT_FALSE(slots.Enqueue(named("third")));
    ASSERT_TRUE(slots.Enqueue(named("known3"), TPasswordCheckSlots::TPlace::Ahead));
    // Only those ahead are left in line: the next one ahead is dropped too.
    EXPECT_FALSE(slots.Enqueue(named("known4"), TPasswordCheckSlots::TPlace::Ahead));
    EXPECT_EQ(slots.Waiting(), 3u);
    held.reset();
    slots.Drain();
    EXPECT_EQ(runs.Granted, (std::vector<std::string>{"known1", "known2", "known3"}));
    std::ranges::sort(runs.Refused);
    EXPECT_EQ(runs.Refused, (std::vector<std::string>{"first", "second"}));
}

// Before, many checks of one login, all ahead, each took a place in line and a slot, and shut out
// the others known at their addresses.
TEST(PasswordCheckSlots, WaitersOfOneKeyRunOneAtATimeBehindTheFirstAndOutsideTheLine)
{
    struct TRuns
    {
        std::mutex Lock;
        std::vector<std::string> Order;
    } runs;
    // The first holds the only slot until the test lets it go.
    std::promise<void> letGo;
    const std::shared_future<void> released = letGo.get_future().share();
    const auto named = [&runs, released](std::string name) {
        return [&runs, released, name](TPasswordCheckSlots::TSlot slot) {
            {
                const std::lock_guard lock(runs.Lock);
                runs.Order.push_back(name + (slot ? "" : " refused"));
            }
            if (name == "office0") {
                released.wait();
            }
        };
    };
    const auto ran = [&runs](std::size_t count) {
        return TestSupport::WaitUntil([&runs, count] {
            const std::lock_guard lock(runs.Lock);
            return runs.Order.size() == count;
        });
    };
    TPasswordCheckSlots slots(1, 1);
    const std::string office = "10.0.0.7\nboss";
    std::vector<std::uint64_t> tickets;
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::uint64_t> ticket =
            slots.Enqueue(named("office" + std::to_string(i)), TPasswordCheckSlots::TPlace::Ahead, office);
        ASSERT_TRUE(ticket) << i;
        tickets.push_back(*ticket);
    }
    ASSERT_TRUE(ran(1));
    // Three wait behind the first of their key, outside the line: its one place is another's.
    EXPECT_EQ(slots.Waiting(), 3u);
    EXPECT_TRUE(slots.Enqueue(named("other")));
    EXPECT_FALSE(slots.Enqueue(named("beyond")));
    // One that gave up behind its key leaves no gap; none of the key may skip the wait.
    EXPECT_TRUE(slots.Cancel(tickets[2]));
    EXPECT_FALSE(slots.HasPlace(TPasswordCheckSlots::TPlace::NowOrNever, office));
    letGo.set_value();
    slots.Drain();
    // The slot let go went to the line's first; the key's next took its place ahead once the first had run.
    EXPECT_EQ(runs.Order, (std::vector<std::string>{"office0", "other", "office1", "office3"}));
}

TEST(PasswordCheckSlots, TheCheckOfASlotRunsBelowTheRequestsPriorityAndRaisesWhatItRaises)
{
    TPasswordCheckSlots slots(1, 1);
    const TPasswordCheckSlots::TSlot slot = slots.TryTake();
    ASSERT_TRUE(slot);
    const int callers = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
    int nice = callers;
    slot.Run([&] { nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); });
    EXPECT_EQ(nice, TLowPriorityThreads::NiceValueBelow(callers));
    EXPECT_GT(nice, std::min(callers, 18)) << "below the caller, but for one at the lowest already";
    EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), callers) << "the caller keeps its own";
    EXPECT_THROW(slot.Run([] { throw std::runtime_error("failed"); }), std::runtime_error);
}
