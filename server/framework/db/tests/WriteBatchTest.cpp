/*
 * Checks that writes from several threads can share one transaction while each caller still gets a
 * result of its own. A work is a function that writes through the connection it is given and
 * returns a refusal code; TWriteBatch runs the waiting works together, and TCommitGroup hands out
 * the turn to write. Thread timing would make the batches unpredictable, so WriteQueued holds the
 * turn until all works are queued, which gives exactly two batches. The rows are then read back
 * through a new connection.
 */
#include "server/framework/db/WriteBatch.h"

#include "server/framework/db/CommitGroup.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"
#include "testsupport/files/DatabaseTestFolder.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Velmoserver;
using namespace std::chrono_literals;

namespace {

class WriteBatchTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        TSqliteConnection(DatabasePath()).Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT)");
    }

    // The subquery passes the rows on in id order, so the text shows the order of the inserts, as
    // in "a,b". On an empty table GROUP_CONCAT gives NULL, which COALESCE turns into empty text.
    std::string Values() const
    {
        TSqliteConnection reader(DatabasePath());
        return QueryText(reader.Handle(), "SELECT COALESCE(GROUP_CONCAT(value, ','), '') FROM (SELECT value FROM t ORDER BY id)");
    }

    // The row is inserted before the refusal is returned, so a refusing work leaves something for
    // the batch to undo. The value is captured by copy because the work runs after this call has
    // returned.
    static TWriteBatch::TWork Insert(const std::string& value, int refusal = 0)
    {
        return [value, refusal](TSqliteConnection& connection) {
            connection.Execute("INSERT INTO t (value) VALUES (?1)", {value});
            return refusal;
        };
    }

    // Writes the works from a thread each, the first alone while the group's turn is held and the
    // others queued behind it, so that they share the second batch; their results in order.
    std::vector<TWriteBatch::TResult> WriteQueued(const std::vector<TWriteBatch::TWork>& works)
    {
        // Sized before the threads start, so each writes to its own element and the vector never
        // reallocates under them.
        std::vector<TWriteBatch::TResult> results(works.size());
        std::vector<std::thread> writers;
        std::vector<std::unique_ptr<TSqliteConnection>> connections;
        for (std::size_t work = 0; work < works.size(); ++work) {
            connections.push_back(std::make_unique<TSqliteConnection>(DatabasePath()));
        }
        // Taken by the test's own thread, so the first work has to wait. With no time to wait,
        // this succeeds only if the turn is free.
        EXPECT_TRUE(FGroup.EnterWriter(0ms));
        for (std::size_t work = 0; work < works.size(); ++work) {
            // The index is captured by value, as the loop goes on changing it; the rest is
            // captured by reference and lives until the threads are joined.
            writers.emplace_back([&, work] { results[work] = FBatch.Write(works[work], *connections[work], &FGroup); });
            // The first waits for the group's turn, the others behind it for the batch.
            while (work == 0 ? FGroup.WaitingWriters() == 0 : FBatch.WaitingWorks() < work) {
                // The next writer starts only when this one is seen waiting, which fixes the
                // queue's order. For work 2 the loop ends once two works wait behind the first.
                std::this_thread::yield();
            }
        }
        // Lets the first work write its batch; the others, all queued by now, form the second.
        FGroup.LeaveWriter();
        for (std::thread& writer : writers) {
            writer.join();
        }
        return results;
    }

    TCommitGroup FGroup;
    TWriteBatch FBatch;
};

TEST_F(WriteBatchTest, WorksThatComeWhileABatchIsWrittenShareTheNext)
{
    std::vector<TWriteBatch::TWork> works;
    for (const char* value : {"a", "b", "c", "d", "e"}) {
        works.push_back(Insert(value));
    }
    for (const TWriteBatch::TResult& result : WriteQueued(works)) {
        EXPECT_EQ(result.Refusal, 0);
        EXPECT_EQ(result.Error, "");
    }
    // Five works make two batches: "a" alone, then "b" to "e" together.
    EXPECT_EQ(FBatch.BatchCount(), 2u);
    EXPECT_EQ(Values(), "a,b,c,d,e");
    EXPECT_EQ(FBatch.WaitingWorks(), 0u);
    // The group's turn went back, and the connections' syncs with it.
    EXPECT_TRUE(FGroup.EnterWriter(0ms));
    FGroup.LeaveWriter();
}

TEST_F(WriteBatchTest, ARefusedOrFailedWorkLosesOnlyItsOwnRows)
{
    // The first insert succeeds and the second throws, so the batch must take back a row that was
    // already written.
    const TWriteBatch::TWork failing = [](TSqliteConnection& connection) {
        connection.Execute("INSERT INTO t (value) VALUES ('failed')");
        connection.Execute("INSERT INTO missing (value) VALUES ('x')");
        return 0;
    };
    // Everything after "first" shares one transaction, with the refused and the failing work
    // between "kept" and "last". Those two survive only if each bad work is undone by itself.
    const std::vector<TWriteBatch::TResult> results =
        WriteQueued({Insert("first"), Insert("kept"), Insert("refused", 7), failing, Insert("last")});
    const struct
    {
        int refusal;
        bool failed;
    } expected[] = {{0, false}, {0, false}, {7, false}, {0, true}, {0, false}};
    ASSERT_EQ(results.size(), std::size(expected));
    for (std::size_t work = 0; work < results.size(); ++work) {
        EXPECT_EQ(results[work].Refusal, expected[work].refusal) << work;
        // Checks both directions: the failing work must report the missing table, and the others,
        // the refused one included, must not.
        EXPECT_EQ(results[work].Error.find("no such table") != std::string::npos, expected[work].failed)
            << work << ": " << results[work].Error;
    }
    EXPECT_EQ(FBatch.BatchCount(), 2u);
    EXPECT_EQ(Values(), "first,kept,last");
}

TEST_F(WriteBatchTest, ABatchWhoseTransactionFailsKeepsNothingAndTellsEveryWork)
{
    // A work that ends the transaction under the batch leaves it nothing to commit.
    const TWriteBatch::TWork ending = [](TSqliteConnection& connection) {
        connection.Execute("ROLLBACK TRANSACTION");
        return 0;
    };
    // "alone" is committed in the first batch and is out of reach of what follows. "lost" shares
    // the second with the work that ends the transaction, so its caller must get an error although
    // its own insert succeeded.
    const std::vector<TWriteBatch::TResult> results = WriteQueued({Insert("alone"), Insert("lost"), ending});
    EXPECT_EQ(results[0].Error, "");
    EXPECT_NE(results[1].Error, "");
    EXPECT_NE(results[2].Error, "");
    EXPECT_EQ(Values(), "alone");
    // The turn went back all the same; the next batch writes.
    TSqliteConnection connection(DatabasePath());
    EXPECT_EQ(FBatch.Write(Insert("after"), connection, &FGroup).Error, "");
    EXPECT_EQ(Values(), "alone,after");
}

TEST_F(WriteBatchTest, ACheckpointMadeDueByABatchRunsOnceAfterTheBatchesOfItsTurn)
{
    TSqliteConnection(DatabasePath()).Execute("CREATE TABLE big (data BLOB)");
    // Past the log's threshold at its commit.
    const TWriteBatch::TWork big = [](TSqliteConnection& connection) {
        // Writes 1200 rows of 4096 zero bytes, about 4.9 million bytes, in a single commit.
        connection.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                           "INSERT INTO big SELECT zeroblob(4096) FROM n");
        return 0;
    };
    // The big work is the first batch, so the checkpoint falls due while the other two are already
    // queued for the second.
    const std::vector<TWriteBatch::TResult> results = WriteQueued({big, Insert("queued"), Insert("behind")});
    for (const TWriteBatch::TResult& result : results) {
        EXPECT_EQ(result.Error, "");
    }
    EXPECT_EQ(FBatch.BatchCount(), 2u);
    // One checkpoint for both batches, not one after each.
    EXPECT_EQ(FGroup.Checkpoints().Count(), 1u);
    EXPECT_EQ(Values(), "queued,behind");
    // The connection holds no checkpoint back any more: the next batch past the threshold runs its own.
    TSqliteConnection connection(DatabasePath());
    EXPECT_EQ(FBatch.Write(big, connection, &FGroup).Error, "");
    EXPECT_EQ(FGroup.Checkpoints().Count(), 2u);
}

TEST_F(WriteBatchTest, ManyThreadsWritingAtOnceLoseNothing)
{
    constexpr int Threads = 8;
    constexpr int Writes = 25;
    std::vector<std::thread> writers;
    // One slot per thread, so that failures are noted without a lock and checked only after the
    // join.
    std::vector<std::string> failures(Threads);
    for (int thread = 0; thread < Threads; ++thread) {
        writers.emplace_back([&, thread] {
            TSqliteConnection connection(DatabasePath());
            for (int write = 0; write < Writes; ++write) {
                // Write returns with this work's result, so a thread has at most one work under
                // way and at most eight can meet in a batch.
                const TWriteBatch::TResult result = FBatch.Write(Insert(std::to_string(thread)), connection, &FGroup);
                if (!result.Error.empty() || result.Refusal != 0) {
                    failures[thread] = result.Error;
                }
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    for (const std::string& failure : failures) {
        EXPECT_EQ(failure, "");
    }
    TSqliteConnection reader(DatabasePath());
    // 8 threads with 25 writes each must leave 200 rows.
    EXPECT_EQ(QueryText(reader.Handle(), "SELECT COUNT(*) FROM t"), std::to_string(Threads * Writes));
    // Only an upper limit can be checked, because how many works share a batch depends on timing;
    // 200 batches would mean that none did.
    EXPECT_LE(FBatch.BatchCount(), static_cast<std::uint64_t>(Threads * Writes));
    EXPECT_EQ(FBatch.WaitingWorks(), 0u);
}

} // namespace
