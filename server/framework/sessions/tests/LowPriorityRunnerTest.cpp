/*
 * Checks that a job handed to the runner executes on another thread at a lowered priority while
 * its caller blocks until it ends. The jobs write into locals of the test captured by reference,
 * and the test reads them after Run returns, so the cases depend on that wait. Thread counts show
 * when a thread is reused and when another is added. The last case takes the same measurement
 * through a password check slot.
 */
#include "server/framework/sessions/LowPriorityRunner.h"
#include "server/framework/sessions/PasswordCheckSlots.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Velmoserver;

namespace {

int CallingThreadNice()
{
    // Linux keeps a nice value per thread, so the thread id reads the calling thread's own; the
    // process id would give the main thread's.
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
}

} // namespace

TEST(LowPriorityRunner, PutsItsThreadsTenStepsBelowTheProcessAndNoLowerThanTheLowest)
{
    struct TCase
    {
        int caller;
        int threads;
    };
    // Ten is added and the sum capped at 19, the weakest nice value: 9 gives exactly 19, while 15
    // would give 25 and stays at 19.
    const std::vector<TCase> cases{{0, 10}, {-5, 5}, {5, 15}, {9, 19}, {15, 19}, {19, 19}};
    for (const TCase& row : cases) {
        EXPECT_EQ(TLowPriorityRunner::NiceOf(row.caller), row.threads) << "nice " << row.caller;
    }
}

TEST(LowPriorityRunner, RunsTheJobOnAThreadOfLowPriorityAndLeavesTheCallersAlone)
{
    TLowPriorityRunner runner;
    const int caller = CallingThreadNice();
    std::thread::id ranOn;
    int inJob = caller;
    for (int turn = 0; turn < 2; ++turn) {
        runner.Run([&] {
            ranOn = std::this_thread::get_id();
            inJob = CallingThreadNice();
        });
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_EQ(inJob, TLowPriorityRunner::NiceOf(caller));
        EXPECT_EQ(CallingThreadNice(), caller);
    }
    // The thread of the first turn served the second.
    EXPECT_EQ(runner.Threads(), 1u);
}

TEST(LowPriorityRunner, ReturnsOnceTheJobHasEndedAndThrowsWhatItThrew)
{
    TLowPriorityRunner runner;
    bool ended = false;
    runner.Run([&] {
        // The pause makes an early return visible, as ended would still be false.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    EXPECT_TRUE(ended);
    EXPECT_THROW(runner.Run([] { throw std::runtime_error("the check failed"); }), std::runtime_error);
    // The thread that threw serves on.
    int runs = 0;
    runner.Run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(runner.Threads(), 1u);
}

TEST(LowPriorityRunner, RunsTheJobsOfCallersAtOnceSideBySide)
{
    // Each job waits until all are under way: jobs run one after another would never see them all.
    constexpr int Callers = 6;
    std::mutex lock;
    std::condition_variable changed;
    int underWay = 0;
    // vector<bool> packs its elements into shared words, so even writes to different indexes must
    // not overlap; each job writes while holding the lock, which wait_for retakes before it
    // returns.
    std::vector<bool> sawAll(Callers, false);
    {
        TLowPriorityRunner runner;
        std::vector<std::thread> callers;
        for (int caller = 0; caller < Callers; ++caller) {
            callers.emplace_back([&, caller] {
                runner.Run([&] {
                    std::unique_lock held(lock);
                    ++underWay;
                    changed.notify_all();
                    // underWay never falls, so a job that wakes late still finds 6. The time limit
                    // turns jobs run in sequence into a failed expectation, not a hang.
                    sawAll[caller] =
                        changed.wait_for(held, std::chrono::seconds(10), [&] { return underWay == Callers; });
                });
            });
        }
        for (std::thread& caller : callers) {
            caller.join();
        }
        EXPECT_EQ(runner.Threads(), static_cast<std::size_t>(Callers));
    }
    for (int caller = 0; caller < Callers; ++caller) {
        EXPECT_TRUE(sawAll[caller]) << "caller " << caller;
    }
}

TEST(LowPriorityRunner, RunsTheCheckOfAPasswordCheckSlotAtLowPriority)
{
    TPasswordCheckSlots slots(1, 0);
    const TPasswordCheckSlots::TSlot slot = slots.TryTake();
    ASSERT_TRUE(slot);
    int inCheck = CallingThreadNice();
    slot.RunCheck([&] { inCheck = CallingThreadNice(); });
    EXPECT_EQ(inCheck, TLowPriorityRunner::NiceOf(CallingThreadNice()));
}
