/*
 * Checks how prepared statements are kept and reused by their SQL text. A statement goes back to
 * the cache when its holder lets go of it, and the next request for the same text gets it again;
 * while it is held, a second request gets another one. The tests tell reuse from a new statement
 * by comparing raw sqlite3_stmt pointers.
 */
#include "server/framework/db/StatementCache.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <memory>
#include <string>

using namespace Velmoserver;

namespace {

class StatementCacheTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FConnection = std::make_unique<TSqliteConnection>(DatabasePath());
        FConnection->Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT);"
                             "INSERT INTO t VALUES (1, 'one'), (2, 'two');");
    }

    // The value of row id through a cached statement; "" when there is none.
    std::string ValueOf(std::int64_t id, sqlite3_stmt** used = nullptr)
    {
        TSqliteStatement statement;
        EXPECT_EQ(FConnection->PrepareCached("SELECT value FROM t WHERE id = ?1", statement), SQLITE_OK);
        EXPECT_TRUE(BindParams(statement.get(), {id}));
        // The pointer is handed out for comparison only: the statement goes back to the cache when
        // this function returns.
        if (used != nullptr) {
            *used = statement.get();
        }
        if (sqlite3_step(statement.get()) != SQLITE_ROW) {
            return "";
        }
        // Returns after the first row without stepping to the end, so the statement is given back
        // mid-read. The text is copied into the result before that, as SQLite's pointer is not
        // valid after a reset.
        return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    }

    std::unique_ptr<TSqliteConnection> FConnection;
};

TEST_F(StatementCacheTest, ATextIsPreparedOnceAndComesBackResetWithoutItsBindings)
{
    sqlite3_stmt* first = nullptr;
    sqlite3_stmt* second = nullptr;
    EXPECT_EQ(ValueOf(1, &first), "one");
    EXPECT_EQ(ValueOf(2, &second), "two");
    EXPECT_EQ(first, second);
    // A statement given back mid-read holds no read transaction, so a writer is not kept waiting.
    TSqliteConnection writer(DatabasePath());
    writer.Execute("UPDATE t SET value = 'uno' WHERE id = 1");
    EXPECT_EQ(ValueOf(1), "uno");
    TSqliteStatement unbound;
    ASSERT_EQ(FConnection->PrepareCached("SELECT value FROM t WHERE id = ?1", unbound), SQLITE_OK);
    // An unbound ?1 is NULL, and "id = NULL" matches no row, so the step gives SQLITE_DONE. Had
    // the 1 or 2 of an earlier call survived, it would give SQLITE_ROW.
    ASSERT_EQ(sqlite3_step(unbound.get()), SQLITE_DONE) << "a binding survived";
}

TEST_F(StatementCacheTest, TwoHoldersOfOneTextGetTwoStatements)
{
    TSqliteStatement outer;
    TSqliteStatement inner;
    ASSERT_EQ(FConnection->PrepareCached("SELECT id FROM t ORDER BY id", outer), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(outer.get()), SQLITE_ROW);
    ASSERT_EQ(FConnection->PrepareCached("SELECT id FROM t ORDER BY id", inner), SQLITE_OK);
    // With one shared statement, the step on inner would move outer's read as well.
    EXPECT_NE(outer.get(), inner.get());
    ASSERT_EQ(sqlite3_step(inner.get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(inner.get(), 0), 1);
    // The outer read goes on where it was.
    ASSERT_EQ(sqlite3_step(outer.get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(outer.get(), 0), 2);
}

TEST_F(StatementCacheTest, AFailedPrepareGivesSqlitesCodeAndNoStatement)
{
    TSqliteStatement statement;
    EXPECT_EQ(FConnection->PrepareCached("SELECT value FROM missing", statement), SQLITE_ERROR);
    EXPECT_EQ(statement, nullptr);
    // The message is still there to be read after the failure and names the table.
    EXPECT_NE(FConnection->LastError().find("missing"), std::string::npos);
}

TEST_F(StatementCacheTest, AFullCacheIsEmptiedAndKeepsWorking)
{
    // Each text is different and each statement is given back at the end of its turn, so the cache
    // of the connection passes its limit.
    for (std::size_t n = 0; n <= TStatementCache::MaxIdle + 10; ++n) {
        TSqliteStatement statement;
        ASSERT_EQ(FConnection->PrepareCached("SELECT " + std::to_string(n) + " FROM t", statement),
                  SQLITE_OK);
    }
    EXPECT_EQ(ValueOf(2), "two");
    // A cache of the test's own over the same handle, so that its idle statements can be counted
    // directly.
    const auto cache = std::make_shared<TStatementCache>(FConnection->Handle());
    for (std::size_t n = 0; n <= TStatementCache::MaxIdle; ++n) {
        TSqliteStatement statement;
        ASSERT_EQ(cache->Prepare("SELECT " + std::to_string(n), statement), SQLITE_OK);
        // Given back before counting, because a statement still held is not idle.
        statement.reset();
        EXPECT_LE(cache->IdleCount(), TStatementCache::MaxIdle);
    }
    // The loop gives back one statement more than the limit. With a limit of 3 the count would go
    // 1, 2, 3 and then 1: the cache is emptied and holds only the last one.
    EXPECT_EQ(cache->IdleCount(), 1u);
}

TEST_F(StatementCacheTest, AStatementHeldPastItsConnectionIsFinalizedSafely)
{
    TSqliteStatement held;
    ASSERT_EQ(FConnection->PrepareCached("SELECT value FROM t WHERE id = 1", held), SQLITE_OK);
    // From here on the statement is used without its TSqliteConnection, so nothing it needs may
    // live in that object alone.
    FConnection.reset();
    // The connection closes for good once its last statement goes.
    ASSERT_EQ(sqlite3_step(held.get()), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(held.get(), 0)), "one");
    held.reset();
}

} // namespace
