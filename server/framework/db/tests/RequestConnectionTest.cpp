/*
 * Drives TRequestConnection through a recording subclass and checks what it commits, what it
 * replies on failure and which state of the data it reads. Failures carry a TOnFailure choice:
 * ReplyError leaves a code, the SQL text and SQLite's message behind, while Quiet leaves no reply.
 * Separate short-lived connections look at the file from outside, so that uncommitted work of the
 * request stays invisible to them. Transactions, read snapshots and the data generation are tested
 * by putting such outside commits between the request's own steps.
 */
#include "server/framework/db/RequestConnection.h"

#include "server/framework/db/DataGeneration.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <vector>

using namespace Velmoserver;

namespace {

// A request that records its error replies; the first reply wins, as in the real one.
class TRecordingRequest : public TRequestConnection
{
public:
    std::vector<int> Replies;
    int BusinessRegistrations = 0;

protected:
    // Counted to show that opening the connection registers the functions once, however often it
    // is asked for.
    void RegisterBusinessSqlFunctions(sqlite3*) override { ++BusinessRegistrations; }
    void ReplyDatabaseError(int code) override { Replies.push_back(code); }
    // This turns true with the first recorded code, and a later CommitTransaction on the same
    // request is then expected to refuse.
    bool ErrorReplied() const override { return !Replies.empty(); }
};

class RequestConnectionTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        TSqliteConnection connection(DatabasePath());
        connection.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT)");
        FRequest.SetDatabasePath(DatabasePath());
    }

    // Reads through a connection of its own, so it shows committed rows only. The text is the
    // count, a colon and the values: rows a and b give "2:a,b". An empty table gives "0:", because
    // GROUP_CONCAT over no rows is NULL and IFNULL makes it an empty text.
    std::string Rows()
    {
        TSqliteConnection reader(DatabasePath());
        return QueryText(reader.Handle(),
                         "SELECT COUNT(*) || ':' || IFNULL(GROUP_CONCAT(value, ','), '') FROM t");
    }

    // A row committed by a connection of its own, as another request or program would.
    void CommitElsewhere(const std::string& value)
    {
        TSqliteConnection writer(DatabasePath());
        writer.Execute("INSERT INTO t (value) VALUES (?1)", {value});
    }

    // The same text as Rows(), but read on the request's connection, so it follows that
    // connection's open transaction or snapshot.
    std::string RowsSeenByTheRequest()
    {
        return QueryText(FRequest.OpenConnection(),
                         "SELECT COUNT(*) || ':' || IFNULL(GROUP_CONCAT(value, ','), '') FROM t");
    }

    TRecordingRequest FRequest;
};

TEST_F(RequestConnectionTest, OpensOnceWithTheSqlFunctions)
{
    ASSERT_TRUE(FRequest.CheckDatabase());
    sqlite3* connection = FRequest.OpenConnection();
    EXPECT_EQ(FRequest.OpenConnection(), connection);
    EXPECT_EQ(FRequest.BusinessRegistrations, 1);
    // SQLite's built-in UPPER changes ASCII letters only, so this result needs the replacement
    // registered on opening.
    EXPECT_EQ(QueryText(connection, "SELECT UPPER('żółw')"), "ŻÓŁW");
    EXPECT_EQ(QueryText(connection, "PRAGMA busy_timeout"), "10000");
    EXPECT_TRUE(FRequest.Replies.empty());
}

TEST_F(RequestConnectionTest, AFileThatCannotBeOpenedGivesError4)
{
    TRecordingRequest request;
    // SQLite creates a missing file but not a missing folder, so the open fails here.
    request.SetDatabasePath((FFolder / "missing" / "kv.dat").string());
    EXPECT_FALSE(request.CheckDatabase());
    EXPECT_EQ(request.Replies, std::vector<int>{4});
    EXPECT_EQ(request.OpenConnection(), nullptr);
}

TEST_F(RequestConnectionTest, FailedStatementsReplyError5OnlyWhenReported)
{
    struct TCase
    {
        const char* name;
        // One signature for all cases lets the loop run each way of executing SQL with either
        // failure mode; the lambdas capture nothing and so convert to plain function pointers.
        bool (*run)(TRequestConnection&, const std::string&, TOnFailure);
    };
    const TCase cases[] = {
        {"ExecuteSql", [](TRequestConnection& r, const std::string& sql,
                          TOnFailure report) { return r.ExecuteSql(sql, report); }},
        {"ExecuteSql with parameters",
         [](TRequestConnection& r, const std::string& sql, TOnFailure report) {
             // The empty list picks the overload with parameters, although the statement has none.
             return r.ExecuteSql(sql, TSqlParams{}, report);
         }},
        {"PrepareStatement",
         [](TRequestConnection& r, const std::string& sql, TOnFailure report) {
             TSqliteStatement statement;
             return r.PrepareStatement(sql, statement, report);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new request for each case, because recorded replies would otherwise carry over and
        // spoil the check for none.
        TRecordingRequest request;
        request.SetDatabasePath(DatabasePath());
        // The quiet failure comes first: it must leave no reply and no last query before the
        // reported one fills both.
        EXPECT_FALSE(c.run(request, "SELECT * FROM nowhere", TOnFailure::Quiet));
        EXPECT_TRUE(request.Replies.empty());
        EXPECT_EQ(request.GetLastQuery(), "");

        EXPECT_FALSE(c.run(request, "SELECT * FROM nowhere", TOnFailure::ReplyError));
        EXPECT_EQ(request.Replies, std::vector<int>{5});
        EXPECT_EQ(request.GetLastQuery(), "SELECT * FROM nowhere");
        EXPECT_EQ(request.GetLastSqlError(), "no such table: nowhere");

        request.ClearLastStatementError();
        EXPECT_EQ(request.GetLastQuery(), "");
        EXPECT_EQ(request.GetLastSqlError(), "");
    }
}

TEST_F(RequestConnectionTest, AStepThatFailsIsReportedWithItsStatement)
{
    ASSERT_TRUE(FRequest.ExecuteSql("CREATE TABLE u (id INTEGER PRIMARY KEY)", TOnFailure::ReplyError));
    const std::string insert = "INSERT INTO u (id) VALUES (?)";
    ASSERT_TRUE(FRequest.ExecuteSql(insert, {std::int64_t{1}}, TOnFailure::ReplyError));
    // The repeated id passes preparation and fails only when the statement runs. The recorded
    // query keeps its placeholder and does not show the bound value.
    EXPECT_FALSE(FRequest.ExecuteSql(insert, {std::int64_t{1}}, TOnFailure::ReplyError));
    EXPECT_EQ(FRequest.Replies, std::vector<int>{5});
    EXPECT_EQ(FRequest.GetLastQuery(), insert);
    EXPECT_EQ(FRequest.GetLastSqlError(), "UNIQUE constraint failed: u.id");
}

TEST_F(RequestConnectionTest, OutsideValuesAreBoundNotSpliced)
{
    // Spliced into the INSERT, the quote would end the literal and the DELETE would empty the
    // table. Bound, the whole text is one value, so two rows remain and the second holds it
    // unchanged.
    const std::string hostile = "x'); DELETE FROM t; --";
    ASSERT_TRUE(FRequest.ExecuteSql("INSERT INTO t (value) VALUES ('kept')", TOnFailure::ReplyError));
    ASSERT_TRUE(FRequest.ExecuteSql("INSERT INTO t (value) VALUES (?)", {hostile}, TOnFailure::ReplyError));
    EXPECT_EQ(Rows(), "2:kept," + hostile);
}

TEST_F(RequestConnectionTest, AWriteIsCommittedAsOneUnit)
{
    {
        // The inner block destroys the transaction object before the last check, which shows that
        // its end does not undo a commit already made.
        std::optional<TTransaction> transaction = FRequest.BeginTransaction(TOnFailure::ReplyError);
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(FRequest.ExecuteSql("INSERT INTO t (value) VALUES ('a')", TOnFailure::ReplyError));
        ASSERT_TRUE(FRequest.ExecuteSql("INSERT INTO t (value) VALUES (?)", {std::string("b")},
                                        TOnFailure::ReplyError));
        // The outside reader finds nothing yet, as both inserts are still uncommitted.
        EXPECT_EQ(Rows(), "0:");
        EXPECT_TRUE(FRequest.CommitTransaction(*transaction, TOnFailure::ReplyError));
    }
    EXPECT_EQ(Rows(), "2:a,b");
    EXPECT_TRUE(FRequest.Replies.empty());
}

TEST_F(RequestConnectionTest, AfterAnErrorReplyNothingIsCommitted)
{
    std::optional<TTransaction> transaction = FRequest.BeginTransaction(TOnFailure::ReplyError);
    ASSERT_TRUE(transaction);
    ASSERT_TRUE(FRequest.ExecuteSql("INSERT INTO t (value) VALUES ('a')", TOnFailure::ReplyError));
    EXPECT_FALSE(FRequest.ExecuteSql("INSERT INTO nowhere VALUES (1)", TOnFailure::ReplyError));
    // The failed insert has already replied 5, so the commit is refused, the transaction is closed
    // and the valid row goes with it. The refusal adds no second code to Replies.
    EXPECT_FALSE(FRequest.CommitTransaction(*transaction, TOnFailure::ReplyError));
    EXPECT_FALSE(transaction->IsOpen());
    EXPECT_EQ(FRequest.Replies, std::vector<int>{5});
    EXPECT_EQ(Rows(), "0:");
    // The connection is clean: the next unit of work starts afresh.
    EXPECT_EQ(QueryText(FRequest.OpenConnection(), "SELECT COUNT(*) FROM t"), "0");
    // Autocommit is 1 only while no transaction is open on the connection.
    EXPECT_EQ(sqlite3_get_autocommit(FRequest.OpenConnection()), 1);
}

TEST_F(RequestConnectionTest, AHandlerThatLeavesWithoutCommitLeavesNothingBehind)
{
    {
        TRecordingRequest request;
        request.SetDatabasePath(DatabasePath());
        // Declared after the request, the transaction is destroyed before it, while the request
        // still exists.
        std::optional<TTransaction> transaction = request.BeginTransaction(TOnFailure::ReplyError);
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(request.ExecuteSql("INSERT INTO t (value) VALUES ('a')", TOnFailure::ReplyError));
    }
    EXPECT_EQ(Rows(), "0:");
    {
        // A transaction begun by plain SQL ends with the request's connection, rolled back.
        TRecordingRequest request;
        request.SetDatabasePath(DatabasePath());
        ASSERT_TRUE(request.ExecuteSql("BEGIN IMMEDIATE TRANSACTION; INSERT INTO t (value) VALUES ('b')",
                                       TOnFailure::ReplyError));
    }
    EXPECT_EQ(Rows(), "0:");
}

TEST_F(RequestConnectionTest, ABeginThatFailsIsError5WithTheStatement)
{
    std::optional<TTransaction> outer = FRequest.BeginTransaction(TOnFailure::ReplyError);
    ASSERT_TRUE(outer);
    // SQLite does not nest BEGIN, so a second transaction on the same connection fails while outer
    // is open.
    EXPECT_FALSE(FRequest.BeginTransaction(TOnFailure::Quiet));
    EXPECT_TRUE(FRequest.Replies.empty());
    EXPECT_FALSE(FRequest.BeginTransaction(TOnFailure::ReplyError));
    EXPECT_EQ(FRequest.Replies, std::vector<int>{5});
    EXPECT_EQ(FRequest.GetLastQuery(), "BEGIN IMMEDIATE TRANSACTION");
    EXPECT_EQ(FRequest.GetLastSqlError(), "cannot start a transaction within a transaction");
}

TEST_F(RequestConnectionTest, AReadSnapshotHoldsOneStateUntilItEnds)
{
    CommitElsewhere("a");
    ASSERT_TRUE(FRequest.BeginReadSnapshot(TOnFailure::ReplyError));
    // A plain BEGIN in SQLite fixes no state until the first read, so this read must come before
    // the commit of b.
    EXPECT_EQ(RowsSeenByTheRequest(), "1:a");
    CommitElsewhere("b");
    EXPECT_EQ(RowsSeenByTheRequest(), "1:a");
    // Beginning again joins the same snapshot.
    EXPECT_TRUE(FRequest.BeginReadSnapshot(TOnFailure::ReplyError));
    EXPECT_EQ(RowsSeenByTheRequest(), "1:a");
    FRequest.EndReadSnapshot();
    EXPECT_FALSE(FRequest.InReadSnapshot());
    EXPECT_EQ(RowsSeenByTheRequest(), "2:a,b");
    EXPECT_EQ(sqlite3_get_autocommit(FRequest.OpenConnection()), 1);
    EXPECT_TRUE(FRequest.Replies.empty());
}

TEST_F(RequestConnectionTest, EveryWriteEndsTheReadSnapshotAndIsCommitted)
{
    struct TCase
    {
        const char* name;
        // Receives a request whose snapshot is open and already behind a commit from elsewhere,
        // and returns whether its row was written.
        bool (*write)(TRequestConnection&);
    };
    const TCase cases[] = {
        {"ExecuteSql",
         [](TRequestConnection& r) {
             return r.ExecuteSql("INSERT INTO t (value) VALUES ('own')", TOnFailure::ReplyError);
         }},
        {"ExecuteSql with parameters",
         [](TRequestConnection& r) {
             return r.ExecuteSql("INSERT INTO t (value) VALUES (?1)", {std::string("own")},
                                 TOnFailure::ReplyError);
         }},
        {"ExecuteBookkeepingSql",
         [](TRequestConnection& r) {
             return r.ExecuteBookkeepingSql("INSERT INTO t (value) VALUES (?1)", {std::string("own")},
                                            TOnFailure::ReplyError);
         }},
        {"PrepareStatement",
         [](TRequestConnection& r) {
             TSqliteStatement statement;
             // Only the preparation goes through the request; the step is a direct SQLite call.
             // The snapshot therefore has to end during preparation, or the insert would run
             // inside the outdated read.
             return r.PrepareStatement("INSERT INTO t (value) VALUES ('own')", statement,
                                       TOnFailure::ReplyError) &&
                    sqlite3_step(statement.get()) == SQLITE_DONE;
         }},
        {"BeginTransaction",
         [](TRequestConnection& r) {
             // SQLite refuses a BEGIN inside an open transaction, so the snapshot must be gone
             // before this one starts.
             std::optional<TTransaction> transaction = r.BeginTransaction(TOnFailure::ReplyError);
             return transaction &&
                    r.ExecuteSql("INSERT INTO t (value) VALUES ('own')", TOnFailure::ReplyError) &&
                    r.CommitTransaction(*transaction, TOnFailure::ReplyError);
         }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TRecordingRequest request;
        request.SetDatabasePath(DatabasePath());
        ASSERT_TRUE(request.BeginReadSnapshot(TOnFailure::ReplyError));
        // The read ties the snapshot to the empty table. SQLite cannot turn a read transaction
        // into a write once another connection has committed since, which is the situation the
        // next step sets up.
        EXPECT_EQ(QueryText(request.OpenConnection(), "SELECT COUNT(*) FROM t"), "0");
        // A commit the snapshot misses: the write must neither fail on it nor hide it afterwards.
        CommitElsewhere("other");
        EXPECT_TRUE(test.write(request));
        EXPECT_FALSE(request.InReadSnapshot());
        EXPECT_EQ(QueryText(request.OpenConnection(), "SELECT GROUP_CONCAT(value, ',') FROM t"), "other,own");
        EXPECT_TRUE(request.Replies.empty());
        // No snapshot is open any more; ending it again must do no harm to the committed row.
        request.EndReadSnapshot();
        EXPECT_EQ(Rows(), "2:other,own");
        // The cases share one file, so the table is emptied for the next one, which expects a
        // count of 0 at its start.
        ASSERT_TRUE(request.ExecuteSql("DELETE FROM t", TOnFailure::ReplyError));
    }
}

TEST_F(RequestConnectionTest, AReadInTheSnapshotIsStampedWithTheGenerationBeforeItOpened)
{
    const std::optional<std::uint64_t> before = FRequest.ReadGeneration();
    ASSERT_TRUE(before);
    EXPECT_EQ(*before, CurrentDataGeneration());
    ASSERT_TRUE(FRequest.BeginReadSnapshot(TOnFailure::ReplyError));
    EXPECT_EQ(RowsSeenByTheRequest(), "0:");
    // The current generation moves on, but the snapshot still shows the older data, so
    // ReadGeneration has to keep the earlier number. Stamping the old rows with the new number
    // would make them pass for current.
    MoveDataGeneration();
    EXPECT_EQ(FRequest.ReadGeneration(), before);
    FRequest.EndReadSnapshot();
    EXPECT_EQ(FRequest.ReadGeneration(), CurrentDataGeneration());
    // Inside a transaction that is not the snapshot nothing tells when its reads began.
    std::optional<TTransaction> transaction = FRequest.BeginTransaction(TOnFailure::ReplyError);
    ASSERT_TRUE(transaction);
    EXPECT_EQ(FRequest.ReadGeneration(), std::nullopt);
}

} // namespace
