/*
 * Exercises connections, bound statements and transactions on a database file in the test's
 * folder. Most transaction tests create table t through a connection that is closed again, change
 * it through a second one and count the rows through a third. What they check is thus what reached
 * the file, not what the writing connection believes.
 */
#include "server/framework/db/SqliteConnection.h"

#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/Transaction.h"
#include "testsupport/files/DatabaseTestFolder.h"

#include <stdexcept>

using namespace Velmoserver;

namespace {

class SqliteConnectionTest : public DatabaseTestFolder
{
protected:
    void CreateTable()
    {
        TSqliteConnection connection(DatabasePath());
        connection.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT)");
    }

    // Counts through a connection of its own, which sees committed rows only; the writer's
    // connection would count its pending rows too.
    std::string CountRows()
    {
        TSqliteConnection reader(DatabasePath());
        return QueryText(reader.Handle(), "SELECT COUNT(*) FROM t");
    }
};

TEST_F(SqliteConnectionTest, CreatesTheFileOwnerOnlyInWriteAheadLogModeWithFullSync)
{
    TSqliteConnection connection(DatabasePath());
    // The write makes SQLite create the "-wal" file, whose mode is checked below while the
    // connection is still open, because closing the last connection normally removes that file.
    connection.Execute("CREATE TABLE t (id INTEGER)");
    EXPECT_EQ(FileMode(DatabasePath()), 0600u);
    EXPECT_EQ(FileMode(DatabasePath() + "-wal"), 0600u);
    EXPECT_EQ(QueryText(connection.Handle(), "PRAGMA journal_mode"), "wal");
    // SQLite reports FULL as 2, and the busy timeout below in milliseconds, so 10000 is ten
    // seconds.
    EXPECT_EQ(QueryText(connection.Handle(), "PRAGMA synchronous"), "2");
    EXPECT_EQ(QueryText(connection.Handle(), "PRAGMA busy_timeout"), "10000");
}

TEST_F(SqliteConnectionTest, AsFoundLeavesTheJournalModeOfTheFile)
{
    {
        // The inner scope closes this connection, so the next one has to take the journal mode
        // from the file itself. "delete" is SQLite's default for a new file.
        TSqliteConnection connection(DatabasePath(), TSqliteConnection::TJournal::AsFound);
        connection.Execute("CREATE TABLE t (id INTEGER)");
    }
    TSqliteConnection connection(DatabasePath(), TSqliteConnection::TJournal::AsFound);
    EXPECT_EQ(QueryText(connection.Handle(), "PRAGMA journal_mode"), "delete");
    connection.UseWriteAheadLog();
    EXPECT_EQ(QueryText(connection.Handle(), "PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteConnectionTest, FailuresRaiseWithSqlitesMessage)
{
    // SQLite creates a missing file but not a missing folder, so the constructor itself throws.
    EXPECT_THROW(TSqliteConnection((FFolder / "missing" / "kv.dat").string()), EServerDatabaseError);

    TSqliteConnection connection(DatabasePath());
    try {
        connection.Execute("SELECT * FROM nowhere");
        FAIL() << "no exception";
    } catch (const EServerDatabaseError& error) {
        EXPECT_STREQ(error.what(), "Database error no such table: nowhere");
        EXPECT_EQ(error.SqliteMessage(), "no such table: nowhere");
    }
    std::string message;
    // TryExecute reports the failure by its return value and hands the message out, where Execute
    // throws.
    EXPECT_FALSE(connection.TryExecute("CREATE TABLE", message));
    EXPECT_EQ(message, "incomplete input");
    // The misspelt keyword is raised when the statement is prepared, before any step.
    EXPECT_THROW(connection.Prepare("SELEC 1"), EServerDatabaseError);
}

TEST_F(SqliteConnectionTest, AFileThatIsNoDatabaseIsRefusedWhenSwitchedToTheLog)
{
    // These bytes lack the header of an SQLite file. Opening alone need not read them, but the
    // switch to the write-ahead log does; the comparison at the end shows that the refusal left
    // the file as it was.
    WriteFile(DatabasePath(), std::string(4096, 'x'));
    EXPECT_THROW(TSqliteConnection{DatabasePath()}, EServerDatabaseError);
    EXPECT_EQ(ReadFile(DatabasePath()), std::string(4096, 'x'));
}

TEST_F(SqliteConnectionTest, BoundParametersKeepQuotesAndNulls)
{
    TSqliteConnection connection(DatabasePath());
    connection.Execute("CREATE TABLE t (a, b, c, d)");
    TSqliteStatement insert = connection.Prepare("INSERT INTO t VALUES (?, ?, ?, ?)");
    // The quote and the DROP TABLE arrive as a value and not as SQL, so the table is still there
    // to be read below. The monostate stands for NULL.
    ASSERT_TRUE(BindParams(
        insert.get(), {std::string("O'Brien'); DROP TABLE t; --"), std::int64_t{-7}, 2.5, std::monostate{}}));
    ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE);
    EXPECT_EQ(QueryText(connection.Handle(), "SELECT a FROM t"), "O'Brien'); DROP TABLE t; --");
    // The query joins typeof(d) and not d itself, because in SQL joining a NULL with || makes the
    // whole result NULL.
    EXPECT_EQ(QueryText(connection.Handle(), "SELECT b || '|' || c || '|' || typeof(d) FROM t"),
              "-7|2.5|null");

    TSqliteStatement one = connection.Prepare("SELECT ?");
    // Two values for one placeholder are refused with false; the surplus value is not silently
    // dropped.
    EXPECT_FALSE(BindParams(one.get(), {std::int64_t{1}, std::int64_t{2}}));
}

TEST_F(SqliteConnectionTest, TransactionCommitsOnlyWhenAskedTo)
{
    CreateTable();
    struct TCase
    {
        const char* name;
        bool commit;
        bool raise;
        const char* rows;
    };
    // In the last case the exception comes before the commit is reached, so its commit flag has no
    // effect and no row remains.
    const TCase cases[] = {
        {"commit", true, false, "1"},
        {"left without commit", false, false, "0"},
        {"exception before commit", true, true, "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSqliteConnection connection(DatabasePath());
        // The cases share one file, so the row committed by the first must go before the next is
        // counted. This runs outside a transaction and commits by itself.
        connection.Execute("DELETE FROM t");
        try {
            // Declared inside the try block so that its destructor has run, by either way out,
            // before the connection is checked below.
            TTransaction transaction(connection);
            EXPECT_TRUE(connection.InTransaction());
            connection.Execute("INSERT INTO t (value) VALUES ('x')");
            if (c.raise) {
                throw std::runtime_error("handler failed");
            }
            if (c.commit) {
                transaction.Commit();
                EXPECT_FALSE(transaction.IsOpen());
            }
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(connection.InTransaction());
        EXPECT_EQ(CountRows(), c.rows);
    }
}

TEST_F(SqliteConnectionTest, ExplicitRollbackAndMovedTransactions)
{
    CreateTable();
    TSqliteConnection connection(DatabasePath());
    TTransaction first(connection);
    connection.Execute("INSERT INTO t (value) VALUES ('x')");
    first.Rollback();
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(connection.InTransaction());
    // A transaction that has been rolled back cannot be committed any more; the call throws
    // instead of passing for a success.
    EXPECT_THROW(first.Commit(), EServerDatabaseError);

    TTransaction moved(TTransaction{connection});
    connection.Execute("INSERT INTO t (value) VALUES ('y')");
    moved.Commit();
    // Only "y" counts, since "x" went with the rollback.
    EXPECT_EQ(CountRows(), "1");
}

TEST_F(SqliteConnectionTest, ASecondBeginOnTheSameConnectionFails)
{
    CreateTable();
    TSqliteConnection connection(DatabasePath());
    TTransaction outer(connection);
    // SQLite does not nest BEGIN. The failed attempt must leave the outer transaction open, which
    // the next check confirms.
    EXPECT_THROW(TTransaction{connection}, EServerDatabaseError);
    EXPECT_TRUE(connection.InTransaction());
}

TEST_F(SqliteConnectionTest, ClosingAConnectionRollsItsOpenTransactionBack)
{
    CreateTable();
    {
        TSqliteConnection connection(DatabasePath());
        // There is no COMMIT and no TTransaction here, so nothing but the closing of the
        // connection ends the transaction.
        connection.Execute("BEGIN IMMEDIATE TRANSACTION; INSERT INTO t (value) VALUES ('x')");
    }
    EXPECT_EQ(CountRows(), "0");
    // The write lock went with it: another writer gets it at once.
    TSqliteConnection writer(DatabasePath());
    TTransaction transaction(writer);
    transaction.Commit();
}

TEST_F(SqliteConnectionTest, ReadersSeeTheLastCommitWhileAWriterIsAtWork)
{
    CreateTable();
    TSqliteConnection writer(DatabasePath());
    TTransaction transaction(writer);
    writer.Execute("INSERT INTO t (value) VALUES ('x')");
    // In write-ahead log mode a reader is not blocked by an open write transaction; it reads the
    // last committed state, which has no rows yet.
    EXPECT_EQ(CountRows(), "0");
    transaction.Commit();
    EXPECT_EQ(CountRows(), "1");
}

} // namespace
