/*
 * Watches how the data generation, a counter shared by the connections to the test database,
 * answers writes, reads, rollbacks and bookkeeping. The fixture opens one connection and makes a
 * table of one row; a test reads the counter, runs a statement and compares, so it relies on
 * change and not on fixed numbers. Two tests measure the main file to see when the write-ahead log
 * is copied into it. The last one asks a connection whether others have committed, with a raw
 * SQLite handle playing a program without the hooks.
 */
#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/SqliteConnection.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using namespace Velmoserver;

namespace {

class DataGenerationTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        // googletest calls just this override, so the base has to be set up by hand, before its
        // path is used.
        DatabaseTestFolder::SetUp();
        FConnection = std::make_unique<TSqliteConnection>(DatabasePath());
        FConnection->Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT);"
                             "INSERT INTO t VALUES (1, 'one');");
    }

    std::unique_ptr<TSqliteConnection> FConnection;
};

} // namespace

TEST_F(DataGenerationTest, CommitsOfWritesMoveItAndNothingElseDoes)
{
    struct Case
    {
        const char* name;
        const char* sql;
        bool bookkeeping;
        bool moves;
    };
    // The cases share one table and run in order: the transaction leaves row 1 in place, which the
    // bookkeeping case updates, so the case that empties the table comes last. A DELETE without
    // WHERE lets SQLite drop the rows without calling an update hook for each, so a commit has to
    // count there as well.
    const Case cases[] = {
        {"a write on its own", "UPDATE t SET value = 'two' WHERE id = 1", false, true},
        {"a transaction of writes",
         "BEGIN; INSERT INTO t (value) VALUES ('x'); DELETE FROM t WHERE id > 1; COMMIT", false, true},
        {"a read", "SELECT * FROM t", false, false},
        {"a read transaction", "BEGIN; SELECT * FROM t; COMMIT", false, false},
        {"a rolled back write", "BEGIN; UPDATE t SET value = 'three'; ROLLBACK", false, false},
        {"bookkeeping", "UPDATE t SET value = 'four' WHERE id = 1", true, false},
        {"a table emptied", "DELETE FROM t", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = CurrentDataGeneration();
        if (c.bookkeeping) {
            // Lasts to the end of this block, so the statement commits while the scope is open.
            const TSqliteConnection::TBookkeepingScope scope(*FConnection);
            FConnection->Execute(c.sql);
        } else {
            FConnection->Execute(c.sql);
        }
        EXPECT_EQ(CurrentDataGeneration() != before, c.moves);
    }
    // The scope ends with itself.
    const std::uint64_t before = CurrentDataGeneration();
    FConnection->Execute("INSERT INTO t (value) VALUES ('after')");
    EXPECT_NE(CurrentDataGeneration(), before);
}

TEST_F(DataGenerationTest, ACommitOfAnotherConnectionMovesItToo)
{
    TSqliteConnection other(DatabasePath());
    const std::uint64_t before = CurrentDataGeneration();
    other.Execute("UPDATE t SET value = 'other'");
    EXPECT_GT(CurrentDataGeneration(), before);
}

TEST_F(DataGenerationTest, TheLogIsStillCopiedBackIntoTheDatabase)
{
    // Far more than the checkpoint's 1000 pages in one commit: the hook that counts commits must not
    // leave it all in the log.
    FConnection->Execute("CREATE TABLE big (data BLOB);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO big SELECT zeroblob(4096) FROM n");
    // 2000 blobs of 4096 bytes make 8,192,000 bytes. The main file, measured without its log,
    // passes that only after a checkpoint.
    EXPECT_GT(std::filesystem::file_size(DatabasePath()), 2000u * 4096u);
}

TEST_F(DataGenerationTest, ACheckpointHeldBackAtACommitRunsOnlyOnceReleased)
{
    const std::string bigCommit = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                  "INSERT INTO big SELECT zeroblob(4096) FROM n";
    FConnection->Execute("CREATE TABLE big (data BLOB)");
    // Taken after the table is made, so that an equal size later shows that the big commit added
    // nothing to the main file.
    const auto small = std::filesystem::file_size(DatabasePath());
    FConnection->HoldCheckpoint();
    FConnection->Execute(bigCommit);
    // Still all in the log.
    EXPECT_EQ(std::filesystem::file_size(DatabasePath()), small);
    FConnection->ReleaseCheckpoint();
    EXPECT_GT(std::filesystem::file_size(DatabasePath()), 2000u * 4096u);

    // Released, the next commit that makes one due copies the log back at once again.
    FConnection->Execute(bigCommit);
    // Two commits of 2000 rows each make 4000 blobs, so the second one has to be in the main file
    // too.
    EXPECT_GT(std::filesystem::file_size(DatabasePath()), 4000u * 4096u);
}

TEST_F(DataGenerationTest, AConnectionNoticesWhatOthersCommitted)
{
    TSqliteConnection other(DatabasePath());
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &plain), SQLITE_OK);
    // The file's account already knows it from the hooks of the commits that made it (an account
    // that knows nothing says true: ForeignCommitsTest).
    EXPECT_EQ(FConnection->OthersCommittedSinceLastCheck(), TOtherCommits::None);
    struct Case
    {
        const char* name;
        std::function<void()> write;
        bool noticed;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a read of another", [&] { other.Execute("SELECT * FROM t"); }, false},
        {"its own commit", [&] { FConnection->Execute("UPDATE t SET value = 'own'"); }, false},
        // The hooks of the program's other connections stamp what they commit themselves.
        {"another connection's commit", [&] { other.Execute("UPDATE t SET value = 'other'"); }, false},
        {"another connection's bookkeeping",
         [&] {
             const TSqliteConnection::TBookkeepingScope scope(other);
             other.Execute("UPDATE t SET value = 'kept'");
         },
         false},
        {"a connection without hooks",
         [&] {
             // ASSERT_EQ returns from this lambda alone, so the loop goes on even when the
             // statement fails.
             ASSERT_EQ(sqlite3_exec(plain, "UPDATE t SET value = 'plain'", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         true},
        {"a rolled back write", [&] { other.Execute("BEGIN; UPDATE t SET value = 'no'; ROLLBACK"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        EXPECT_EQ(FConnection->OthersCommittedSinceLastCheck(),
                  c.noticed ? TOtherCommits::Some : TOtherCommits::None);
        // A check uses up what it reports: a second one right after it finds nothing, even after
        // the foreign commit.
        EXPECT_EQ(FConnection->OthersCommittedSinceLastCheck(), TOtherCommits::None);
    }
    sqlite3_close(plain);
}
