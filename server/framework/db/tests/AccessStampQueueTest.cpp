/*
 * Runs the access stamp queue against a writer that keeps its batches in memory, so that what was
 * written, and when, can be compared exactly. Stamps go in through Record and come out through
 * Flush, Stop or the queue's own thread, and the writer's answer decides whether they leave the
 * queue. The writer is declared before the queue in these tests, since its callback holds a
 * pointer to it.
 */
#include "server/framework/db/AccessStampQueue.h"

#include "testsupport/files/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using namespace Velmoserver;

namespace {

// A writer that records what it was given and fails while told to.
struct TRecordingWriter
{
    std::mutex Lock;
    std::vector<std::vector<TAccessStamp>> Batches;
    bool Failing = false;

    TAccessStampQueue::TWriter Writer()
    {
        return [this](const std::vector<TAccessStamp>& stamps) {
            // The queue's thread may call this while the test polls BatchCount, so both take the
            // lock.
            std::lock_guard guard(Lock);
            if (Failing) {
                return false;
            }
            Batches.push_back(stamps);
            return true;
        };
    }
    std::size_t BatchCount()
    {
        std::lock_guard guard(Lock);
        return Batches.size();
    }
};

// Longer than a test runs, so that a batch comes from an explicit Flush or Stop and not from the
// interval.
constexpr std::chrono::hours NeverOnItsOwn{1};

TEST(AccessStampQueue, KeepsTheNewestStampOfEachObjectAndWritesThemInOneBatch)
{
    TRecordingWriter writer;
    TAccessStampQueue queue;
    queue.Start(writer.Writer(), NeverOnItsOwn);
    queue.Record({16, 5, 1, 100});
    queue.Record({17, 5, 2, 101});
    // Same first two fields as the first stamp, so it replaces that one: three records, two
    // pending.
    queue.Record({16, 5, 3, 102});
    EXPECT_EQ(queue.PendingCount(), 2u);
    ASSERT_TRUE(queue.Flush());
    ASSERT_EQ(writer.Batches.size(), 1u);
    EXPECT_EQ(writer.Batches[0], (std::vector<TAccessStamp>{{16, 5, 3, 102}, {17, 5, 2, 101}}));
    EXPECT_EQ(queue.PendingCount(), 0u);
    // Nothing waiting: no write at all.
    EXPECT_TRUE(queue.Flush());
    EXPECT_EQ(writer.Batches.size(), 1u);
}

TEST(AccessStampQueue, AFailedWriteKeepsItsStampsUnlessANewerOneCame)
{
    TRecordingWriter writer;
    TAccessStampQueue queue;
    queue.Start(writer.Writer(), NeverOnItsOwn);
    queue.Record({16, 5, 1, 100});
    queue.Record({16, 6, 1, 100});
    writer.Failing = true;
    EXPECT_FALSE(queue.Flush());
    // Replaces the {16, 6} stamp kept from the failed write, while {16, 5} goes out as first
    // recorded.
    queue.Record({16, 6, 2, 200});
    writer.Failing = false;
    ASSERT_TRUE(queue.Flush());
    ASSERT_EQ(writer.Batches.size(), 1u);
    EXPECT_EQ(writer.Batches[0], (std::vector<TAccessStamp>{{16, 5, 1, 100}, {16, 6, 2, 200}}));
}

TEST(AccessStampQueue, StopWritesWhatIsLeftAndTheThreadWritesOnItsOwn)
{
    TRecordingWriter writer;
    {
        TAccessStampQueue queue;
        queue.Start(writer.Writer(), NeverOnItsOwn);
        queue.Record({1, 1, 1, 1});
        EXPECT_TRUE(queue.Stop());
        EXPECT_EQ(writer.BatchCount(), 1u);
    }
    TAccessStampQueue queue;
    queue.Start(writer.Writer(), std::chrono::milliseconds(5));
    queue.Record({2, 2, 2, 2});
    // The writer is shared with the queue above, whose Stop wrote batch one; the second can come
    // only from the thread.
    EXPECT_TRUE(TestSupport::WaitUntil([&writer] { return writer.BatchCount() >= 2; })) << "the thread's write";
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(AccessStampQueue, WithoutAWriterStampsWait)
{
    TAccessStampQueue queue;
    queue.Record({1, 1, 1, 1});
    EXPECT_FALSE(queue.Flush());
    EXPECT_EQ(queue.PendingCount(), 1u);
}

} // namespace
