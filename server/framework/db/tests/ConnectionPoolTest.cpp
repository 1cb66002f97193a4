/*
 * Checks what becomes of a request's connection when the request goes: kept in the pool for the
 * next one, rolled back first, or closed. The inner blocks matter, since the end of a request is
 * what hands its connection back, and the idle count is read after it.
 */
#include "server/framework/db/RequestConnection.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <vector>

using namespace Velmoserver;

namespace {

class TPooledRequest : public TRequestConnection
{
public:
    explicit TPooledRequest(const std::string& path, TConnectionPool& pool)
    {
        SetDatabasePath(path);
        SetConnectionPool(&pool);
    }
    ~TPooledRequest() override = default;

    // The error codes replied, in order; ErrorReplied is derived from them.
    std::vector<int> Replies;

protected:
    void RegisterBusinessSqlFunctions(sqlite3*) override {}
    void ReplyDatabaseError(int code) override { Replies.push_back(code); }
    bool ErrorReplied() const override { return !Replies.empty(); }
};

class ConnectionPoolTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        TSqliteConnection connection(DatabasePath());
        connection.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT)");
    }

    std::string Rows()
    {
        // Opened outside the pool, so that counting rows does not change the idle count.
        TSqliteConnection reader(DatabasePath());
        return QueryText(reader.Handle(), "SELECT COUNT(*) FROM t");
    }

    // Belongs to the fixture and so outlives the requests of a test, which hold a pointer to it.
    TConnectionPool FPool;
};

TEST_F(ConnectionPoolTest, ACleanConnectionServesTheNextRequest)
{
    sqlite3* first = nullptr;
    {
        TPooledRequest request(DatabasePath(), FPool);
        first = request.OpenConnection();
        ASSERT_TRUE(request.ExecuteSql("INSERT INTO t (value) VALUES ('a')", TOnFailure::ReplyError));
    }
    EXPECT_EQ(FPool.IdleCount(), 1u);
    TPooledRequest next(DatabasePath(), FPool);
    // The same handle shows that the connection was reused and not opened again.
    EXPECT_EQ(next.OpenConnection(), first);
    EXPECT_EQ(FPool.IdleCount(), 0u);
    // SQLite's built-in UPPER changes ASCII letters only, so this passes only if the reused
    // connection still has the server's own function.
    EXPECT_EQ(QueryText(next.OpenConnection(), "SELECT UPPER('żółw')"), "ŻÓŁW");
}

TEST_F(ConnectionPoolTest, WorkLeftOpenIsRolledBackBeforeTheConnectionIsReused)
{
    {
        TPooledRequest request(DatabasePath(), FPool);
        // A handler that began work by hand and never finished it.
        ASSERT_TRUE(request.ExecuteSql("BEGIN IMMEDIATE TRANSACTION", TOnFailure::ReplyError));
        ASSERT_TRUE(request.ExecuteSql("INSERT INTO t (value) VALUES ('lost')", TOnFailure::ReplyError));
    }
    // Uncommitted rows would be hidden from this reader anyway; the autocommit check below is what
    // proves that the transaction ended.
    EXPECT_EQ(Rows(), "0");
    EXPECT_EQ(FPool.IdleCount(), 1u);
    TPooledRequest next(DatabasePath(), FPool);
    ASSERT_NE(next.OpenConnection(), nullptr);
    // 1 means that no transaction is open.
    EXPECT_EQ(sqlite3_get_autocommit(next.OpenConnection()), 1);
}

TEST_F(ConnectionPoolTest, AConnectionWhoseStatementFailedIsClosed)
{
    {
        TPooledRequest request(DatabasePath(), FPool);
        EXPECT_FALSE(request.ExecuteSql("INSERT INTO missing VALUES (1)", TOnFailure::ReplyError));
        // One failure gives one reply.
        EXPECT_EQ(request.Replies, std::vector<int>{5});
    }
    // The connection was opened and used, yet it does not come back to the pool after the error.
    EXPECT_EQ(FPool.IdleCount(), 0u);
}

TEST_F(ConnectionPoolTest, ClearClosesTheIdleConnections)
{
    {
        TPooledRequest request(DatabasePath(), FPool);
        ASSERT_NE(request.OpenConnection(), nullptr);
    }
    ASSERT_EQ(FPool.IdleCount(), 1u);
    FPool.Clear();
    EXPECT_EQ(FPool.IdleCount(), 0u);
}

} // namespace
