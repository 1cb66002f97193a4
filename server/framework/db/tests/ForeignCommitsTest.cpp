/*
 * Plays the commit hooks by hand on two WAL connections to one database file and checks when
 * TForeignCommits reports a commit made by another connection. SetUp obtains the account from FOwn
 * and asks it once, so that each case begins with nothing left to report. OwnCommit then calls
 * BeforeOwnCommit inside the open transaction and AfterOwnCommit once the commit is done, passing
 * the frame count that SQLite's own log hook stored in FOwnFrames. A foreign commit may come out
 * through either of those two calls or through a later OthersCommitted.
 */
#include "server/framework/db/ForeignCommits.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <functional>
#include <memory>
#include <string>

using namespace Velmoserver;

namespace {

// Plain connections, so that the test plays the hooks' part itself.
class ForeignCommitsTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FOwn = Open();
        FOther = Open();
        Sql(FOwn, "PRAGMA journal_mode = WAL; CREATE TABLE t (value TEXT)");
        // The hook is set after the table is created, so FOwnFrames stays 0 until the first commit
        // made by OwnCommit.
        sqlite3_wal_hook(FOwn, &ForeignCommitsTest::RememberFrames, &FOwnFrames);
        FAccount = TForeignCommits::Of(FOwn);
        ASSERT_NE(FAccount, nullptr);
        // Nothing is known of the file at first.
        EXPECT_EQ(FAccount->OthersCommitted(FOwn), TOtherCommits::Some);
    }
    void TearDown() override
    {
        sqlite3_close(FOther);
        sqlite3_close(FOwn);
        DatabaseTestFolder::TearDown();
    }

    sqlite3* Open()
    {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(DatabasePath().c_str(), &connection), SQLITE_OK);
        return connection;
    }
    // A failed ASSERT returns from this helper only; the calling test runs on, with the failure
    // recorded.
    static void Sql(sqlite3* connection, const std::string& sql)
    {
        ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // SQLite calls this after each commit of FOwn in WAL mode, with the pages now in the log. A
    // result other than SQLITE_OK would make the committing statement report an error.
    static int RememberFrames(void* frames, sqlite3*, const char*, int pages)
    {
        *static_cast<int*>(frames) = pages;
        return SQLITE_OK;
    }
    // An own commit as the hooks tell it; answers whether either hook found another's commit.
    bool OwnCommit(const std::function<void()>& beforeTheLogHook = [] {})
    {
        // The write lock is taken first, so no other connection can commit between BeforeOwnCommit
        // and the COMMIT.
        Sql(FOwn, "BEGIN IMMEDIATE");
        const bool before = FAccount->BeforeOwnCommit(FOwn);
        Sql(FOwn, "INSERT INTO t VALUES ('own'); COMMIT");
        beforeTheLogHook();
        // AfterOwnCommit stands left of the || so that it runs even when BeforeOwnCommit has
        // already found something.
        return FAccount->AfterOwnCommit(FOwn, FOwnFrames) || before;
    }

    sqlite3* FOwn = nullptr;
    sqlite3* FOther = nullptr;
    int FOwnFrames = 0;
    std::shared_ptr<TForeignCommits> FAccount;
};

} // namespace

TEST_F(ForeignCommitsTest, OwnCommitsAreTheirsAndEveryOtherOneIsAnothers)
{
    struct Case
    {
        const char* name;
        std::function<bool()> step; // whether a hook found another's commit
        bool noticed;
    };
    const Case cases[] = {
        {"nothing", [] { return false; }, false},
        {"own commits", [&] { return OwnCommit() || OwnCommit(); }, false},
        {"a read of another connection",
         [&] {
             Sql(FOther, "SELECT * FROM t");
             return false;
         },
         false},
        {"a commit of another connection",
         [&] {
             Sql(FOther, "INSERT INTO t VALUES ('other')");
             return false;
         },
         true},
        {"another's commit then an own one, found by the own one",
         [&] {
             Sql(FOther, "INSERT INTO t VALUES ('other')");
             return OwnCommit();
         },
         true},
        {"another's commit right after an own one, before its log hook",
         [&] { return OwnCommit([&] { Sql(FOther, "INSERT INTO t VALUES ('late')"); }); }, true},
        {"an own commit looked at before its log hook",
         [&] {
             // Between the COMMIT and AfterOwnCommit the account cannot tell whose the new commit
             // is, so either connection gets NotYetKnown, not None or Some.
             return OwnCommit([&] {
                 EXPECT_EQ(FAccount->OthersCommitted(FOther), TOtherCommits::NotYetKnown);
                 EXPECT_EQ(FAccount->OthersCommitted(FOwn), TOtherCommits::NotYetKnown);
             });
         },
         false},
        {"another's commit right after an own one, looked at before its log hook",
         [&] {
             return OwnCommit([&] {
                 Sql(FOther, "INSERT INTO t VALUES ('late')");
                 EXPECT_EQ(FAccount->OthersCommitted(FOwn), TOtherCommits::NotYetKnown);
             });
         },
         true},
        {"a rolled back write of another",
         [&] {
             Sql(FOther, "BEGIN; INSERT INTO t VALUES ('no'); ROLLBACK");
             return false;
         },
         false},
        {"an own commit that starts the log over",
         [&] {
             // After this checkpoint the next writer begins the log from its start, so the frame
             // count no longer continues the earlier one. The case expects a notice although
             // nobody else wrote.
             Sql(FOwn, "PRAGMA wal_checkpoint(RESTART)");
             return OwnCommit();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool foundByAHook = c.step();
        // When a hook has already found the commit, OthersCommitted is not asked here, so the
        // check for None below also proves that the hook's finding used it up.
        EXPECT_EQ(foundByAHook || FAccount->OthersCommitted(FOwn) == TOtherCommits::Some, c.noticed);
        // Once noticed, it is told no more.
        EXPECT_EQ(FAccount->OthersCommitted(FOwn), TOtherCommits::None);
        EXPECT_EQ(FAccount->OthersCommitted(FOther), TOtherCommits::None);
    }
}

TEST_F(ForeignCommitsTest, TheConnectionsOfOneFileShareOneAccount)
{
    EXPECT_EQ(TForeignCommits::Of(FOther), FAccount);
    sqlite3* memory = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &memory), SQLITE_OK);
    // An in-memory database has no file to share, and the answer is null instead of an account.
    EXPECT_EQ(TForeignCommits::Of(memory), nullptr);
    sqlite3_close(memory);
}
