/*
 * Tests the commit group on real database files: turns of writers, shared syncs of the write-ahead
 * log, and the checkpoints that keep the log short. Most tests go through TTransaction, which
 * enters the group, commits, hands the turn on and then waits for the sync; others call the group
 * directly to fix an order that threads would leave to chance. Where the main thread holds the
 * turn itself, it must give it back before joining the writers queued behind it.
 */
#include "server/framework/db/CommitGroup.h"

#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/db/Transaction.h"
#include "testsupport/files/DatabaseTestFolder.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Velmoserver;
using namespace std::chrono_literals;

namespace {

class CommitGroupTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        TSqliteConnection(DatabasePath()).Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT)");
    }

    std::string CountRows() const
    {
        // A connection of its own sees committed rows only, whatever the writers' connections have
        // open.
        TSqliteConnection reader(DatabasePath());
        return QueryText(reader.Handle(), "SELECT COUNT(*) FROM t");
    }

    TCommitGroup FGroup;
};

TEST_F(CommitGroupTest, WritersOfManyThreadsAllCommitAndShareTheSyncs)
{
    constexpr int Threads = 8;
    constexpr int Commits = 25;
    std::vector<std::thread> writers;
    // Sized before the threads start and written by each at its own index, so it needs no lock; it
    // is read after the joins.
    std::vector<std::string> failures(Threads);
    for (int thread = 0; thread < Threads; ++thread) {
        writers.emplace_back([&, thread] {
            try {
                TSqliteConnection connection(DatabasePath());
                for (int commit = 0; commit < Commits; ++commit) {
                    // Read before the transaction begins, so a sync counted later may still belong
                    // to another writer's commit, but a count that has not moved proves that this
                    // commit was not waited for.
                    const std::uint64_t syncsBefore = FGroup.SyncCount();
                    TTransaction transaction(connection, &FGroup);
                    connection.Execute("INSERT INTO t (value) VALUES (?1)", {std::to_string(thread)});
                    transaction.Commit();
                    // Acknowledged only after a sync that came after the commit.
                    if (FGroup.SyncCount() <= syncsBefore) {
                        failures[thread] = "a commit returned before any sync";
                    }
                }
                // Back to syncing at commit for whatever the connection writes outside the group.
                if (QueryText(connection.Handle(), "PRAGMA synchronous") != "2") {
                    failures[thread] = "the connection was left without full syncs";
                }
            } catch (const EServerDatabaseError& error) {
                failures[thread] = error.what();
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    for (const std::string& failure : failures) {
        EXPECT_EQ(failure, "");
    }
    EXPECT_EQ(CountRows(), std::to_string(Threads * Commits));
    EXPECT_GE(FGroup.SyncCount(), 1u);
    // At most one sync a commit, 200 here. How many are shared depends on timing, so no smaller
    // number can be demanded.
    EXPECT_LE(FGroup.SyncCount(), static_cast<std::uint64_t>(Threads * Commits));
}

TEST_F(CommitGroupTest, OneSyncCoversEveryCommitMadeBeforeItBegan)
{
    TSqliteConnection connection(DatabasePath());
    connection.Execute("INSERT INTO t (value) VALUES ('x')");
    // Committed only hands out the next number, so three commits can be stood in for without three
    // transactions.
    const std::uint64_t first = FGroup.Committed();
    const std::uint64_t second = FGroup.Committed();
    const std::uint64_t third = FGroup.Committed();
    // Waits for the second, but the third was numbered before the sync began and is covered too;
    // the waits below therefore add no sync.
    ASSERT_TRUE(FGroup.WaitDurable(second, connection.Handle()));
    EXPECT_EQ(FGroup.SyncCount(), 1u);
    EXPECT_TRUE(FGroup.WaitDurable(first, connection.Handle()));
    EXPECT_TRUE(FGroup.WaitDurable(third, connection.Handle()));
    EXPECT_TRUE(FGroup.WaitDurable(third, connection.Handle()));
    EXPECT_EQ(FGroup.SyncCount(), 1u);
    // A commit after that sync needs one of its own.
    EXPECT_TRUE(FGroup.WaitDurable(FGroup.Committed(), connection.Handle()));
    EXPECT_EQ(FGroup.SyncCount(), 2u);
}

TEST_F(CommitGroupTest, WritersTakeTurnsAndARolledBackOneGivesItsTurnBack)
{
    TSqliteConnection first(DatabasePath());
    TSqliteConnection second(DatabasePath());
    {
        // Never committed: the end of the block rolls it back, which must also return the turn and
        // restore full syncs.
        TTransaction writing(first, &FGroup);
        // Another writer of the group waits for the turn, and fails when it does not come.
        EXPECT_FALSE(FGroup.EnterWriter(20ms));
        // A second transaction on a connection already in one fails at once, as without a group.
        EXPECT_THROW(TTransaction(first, &FGroup), EServerDatabaseError);
        // The failed constructor must not touch the outer transaction. It drops the group when the
        // connection is already in a transaction, as it would otherwise queue behind its own turn
        // until the time-out.
        EXPECT_TRUE(first.InTransaction());
    }
    EXPECT_FALSE(first.InTransaction());
    EXPECT_EQ(QueryText(first.Handle(), "PRAGMA synchronous"), "2");
    TTransaction next(second, &FGroup);
    second.Execute("INSERT INTO t (value) VALUES ('y')");
    next.Commit();
    EXPECT_EQ(CountRows(), "1");
    // A wait of 0 ms succeeds only when the turn is free, so this shows that Commit gave it back.
    EXPECT_TRUE(FGroup.EnterWriter(0ms));
    FGroup.LeaveWriter();
}

TEST_F(CommitGroupTest, ACommitWhoseLogCannotBeSyncedIsNotAcknowledged)
{
    // A file kept in its rollback journal has no write-ahead log for the group to sync.
    const std::string path = (FFolder / "journal.dat").string();
    TSqliteConnection connection(path, TSqliteConnection::TJournal::AsFound);
    connection.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY)");
    TTransaction transaction(connection, &FGroup);
    connection.Execute("INSERT INTO t DEFAULT VALUES");
    // The COMMIT itself succeeds and the turn is passed on before the wait for the sync fails, so
    // the error comes with the row already committed.
    EXPECT_THROW(transaction.Commit(), EServerDatabaseError);
    // The turn went back all the same.
    EXPECT_TRUE(FGroup.EnterWriter(0ms));
    FGroup.LeaveWriter();
}

// Each writer is queued before the next one comes, so the order of arrival is known.
void QueueWriters(TCommitGroup& group, int count, std::vector<std::thread>& writers,
                  const std::function<void(int)>& inTurn, std::chrono::milliseconds timeout = 60s)
{
    for (int writer = 0; writer < count; ++writer) {
        // The caller must hold the turn: the loop below waits for this count to change, and a
        // writer let straight in might never be seen waiting.
        const std::size_t waiting = group.WaitingWriters();
        // inTurn is captured by reference, so the caller's function object has to outlive the
        // threads; writer is copied because the loop changes it.
        writers.emplace_back([&group, &inTurn, writer, timeout] {
            if (group.EnterWriter(timeout)) {
                inTurn(writer);
                group.LeaveWriter();
            }
        });
        while (group.WaitingWriters() == waiting) {
            std::this_thread::yield();
        }
    }
}

TEST_F(CommitGroupTest, WritersTakeTheirTurnsInTheOrderTheyCame)
{
    constexpr int Writers = 6;
    std::mutex lock;
    std::vector<int> turns;
    std::vector<std::thread> writers;
    ASSERT_TRUE(FGroup.EnterWriter(0ms));
    const std::function<void(int)> record = [&](int writer) {
        const std::lock_guard guard(lock);
        turns.push_back(writer);
    };
    QueueWriters(FGroup, Writers, writers, record);
    // A writer that comes while the turn passes along the queue waits behind it.
    FGroup.LeaveWriter();
    // Queued behind the writers still waiting, so it gets the turn after they have recorded
    // theirs.
    EXPECT_TRUE(FGroup.EnterWriter(60s));
    FGroup.LeaveWriter();
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(FGroup.WaitingWriters(), 0u);
}

TEST_F(CommitGroupTest, AWriterThatGivesUpLeavesTheQueueToTheOthers)
{
    std::mutex lock;
    std::vector<int> turns;
    std::vector<std::thread> writers;
    ASSERT_TRUE(FGroup.EnterWriter(0ms));
    const std::function<void(int)> record = [&](int writer) {
        const std::lock_guard guard(lock);
        turns.push_back(writer);
    };
    QueueWriters(FGroup, 2, writers, record);
    // Would put -1 among the turns if the writer got in after all.
    const std::function<void(int)> quitterTurn = [&](int) { record(-1); };
    // Kept apart from the others, which cannot be joined while the main thread holds the turn.
    std::vector<std::thread> quitter;
    QueueWriters(FGroup, 1, quitter, quitterTurn, 1s);
    quitter.front().join();
    // The one that timed out has taken itself out of the queue; were it still there, the turn
    // could be passed to a writer that is gone.
    EXPECT_EQ(FGroup.WaitingWriters(), 2u);
    FGroup.LeaveWriter();
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(turns, (std::vector<int>{0, 1}));
}

TEST_F(CommitGroupTest, ALogKeptByAReaderIsCopiedBackOncePerThresholdNotAtEveryCommit)
{
    TSqliteConnection writer(DatabasePath());
    writer.Execute("CREATE TABLE big (data BLOB)");
    const auto commitInTurn = [&](const std::string& sql) {
        TTransaction transaction(writer, &FGroup);
        writer.Execute(sql);
        transaction.Commit();
    };
    // 1200 blobs of 4096 bytes need at least a page each at SQLite's default page size, which
    // takes the log past the threshold of 1000 pages in one commit.
    const std::string bigCommit =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
        "INSERT INTO big SELECT zeroblob(4096) FROM n";
    // A reader in the log from before the big commits: the log cannot start over while it reads.
    TSqliteConnection reader(DatabasePath());
    // The SELECT is what pins the snapshot; a plain BEGIN takes none until the first read.
    reader.Execute("BEGIN; SELECT COUNT(*) FROM t");
    commitInTurn(bigCommit);
    EXPECT_EQ(FGroup.Checkpoints().Count(), 1u);
    // Each of these commits ends with the log past the threshold.
    constexpr int SmallCommits = 50;
    for (int commit = 0; commit < SmallCommits; ++commit) {
        commitInTurn("INSERT INTO t (value) VALUES ('small')");
    }
    // Fifty small commits add far fewer than 1000 pages to the log since the last checkpoint, so
    // none is due, although the log as a whole stays past the threshold.
    EXPECT_EQ(FGroup.Checkpoints().Count(), 1u);
    commitInTurn(bigCommit);
    EXPECT_EQ(FGroup.Checkpoints().Count(), 2u);
    // Ends the old snapshot, without which the count of 2 * 1200 rows below would read 0.
    reader.Execute("COMMIT");
    EXPECT_EQ(CountRows(), std::to_string(SmallCommits));
    EXPECT_EQ(QueryText(reader.Handle(), "SELECT COUNT(*) FROM big"), "2400");
}

TEST_F(CommitGroupTest, ALogGrownTooLongStartsOverEvenWhenTheNextWriterComesAtOnce)
{
    TSqliteConnection writer(DatabasePath());
    writer.Execute("CREATE TABLE big (data BLOB)");
    // One row a page.
    const std::string longCommit = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                                   "INSERT INTO big SELECT zeroblob(3000) FROM n";
    const auto commitInTurn = [&](int rows) {
        TTransaction transaction(writer, &FGroup);
        writer.Execute(longCommit, {std::int64_t{rows}});
        transaction.Commit();
    };
    // The pages in the log, as another connection finds them.
    TSqliteConnection checker(DatabasePath());
    const auto logPages = [&] {
        int log = -1;
        int copied = -1;
        // A passive checkpoint waits for neither readers nor writers and reports the log's length;
        // it also copies back what it can, but does not shorten the log.
        EXPECT_EQ(sqlite3_wal_checkpoint_v2(checker.Handle(), "main", SQLITE_CHECKPOINT_PASSIVE, &log, &copied),
                  SQLITE_OK);
        return log;
    };
    constexpr int LongLog = TCheckpointPace::RestartPages + 500;

    // A reader still in the log keeps it from starting over; nothing waits for it long.
    TSqliteConnection reader(DatabasePath());
    reader.Execute("BEGIN; SELECT COUNT(*) FROM t");
    commitInTurn(LongLog);
    // The commit went through although the reader kept the log from starting over.
    EXPECT_GE(logPages(), LongLog);
    reader.Execute("COMMIT");

    // Gone, the log starts over at the next write, though that writer waited for the turn.
    std::string nextWriterFailure;
    std::thread next;
    {
        TTransaction transaction(writer, &FGroup);
        // The refused restart is tried again only after the log has grown by another threshold, so
        // this commit has to add that many pages.
        writer.Execute(longCommit, {std::int64_t{TCheckpointPace::CheckpointPages}});
        next = std::thread([&] {
            try {
                TSqliteConnection connection(DatabasePath());
                TTransaction waiting(connection, &FGroup);
                connection.Execute("INSERT INTO t (value) VALUES ('next')");
                waiting.Commit();
            } catch (const EServerDatabaseError& error) {
                nextWriterFailure = error.what();
            }
        });
        // The next writer must be queued before the commit, so that the turn passes to it at once.
        // The log can still start over because TTransaction restarts it before it leaves the turn.
        while (FGroup.WaitingWriters() == 0) {
            std::this_thread::yield();
        }
        transaction.Commit();
    }
    next.join();
    EXPECT_EQ(nextWriterFailure, "");
    // Only the next writer's small commit is left in the log; without the restart it would hold
    // more than RestartPages.
    EXPECT_LT(logPages(), TCheckpointPace::CheckpointPages);
    // The rows of both long commits survive the restart.
    EXPECT_EQ(QueryText(checker.Handle(), "SELECT COUNT(*) FROM big"),
              std::to_string(LongLog + TCheckpointPace::CheckpointPages));
    EXPECT_EQ(CountRows(), "1");
}

} // namespace
