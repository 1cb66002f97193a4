/*
 * Runs SELECTs through TSQLiteSelectQuery, either on a request or on a bare SQLite handle, and
 * checks the rows, the conversions and the failures. Execute reads all rows at once, or, with
 * SetReadAll(false), leaves them to be fetched one at a time by Step. Values are then taken from
 * the rows by index or by column name, where NULL, unknown columns and unreadable numbers give
 * defaults instead of errors. A failed statement replies through the request if there is one; with
 * a bare handle only the return value and the last result tell of it.
 */
#include "server/framework/db/SQLiteSelectQuery.h"

#include "server/framework/db/RequestConnection.h"
#include "testsupport/files/DatabaseTestFolder.h"

#include <stdexcept>
#include <vector>

using namespace Velmoserver;

namespace {

class TRecordingSelectRequest : public TRequestConnection
{
public:
    std::vector<int> Replies;

protected:
    // Left empty because no query in these tests needs a business function.
    void RegisterBusinessSqlFunctions(sqlite3*) override {}
    void ReplyDatabaseError(int code) override { Replies.push_back(code); }
    bool ErrorReplied() const override { return !Replies.empty(); }
};

class SQLiteSelectQueryTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        // Stays open for the whole test, since some queries run directly on its handle without a
        // request.
        FConnection = std::make_unique<TSqliteConnection>(DatabasePath());
        FConnection->Execute("CREATE TABLE t (id INTEGER, amount REAL, name TEXT, note TEXT);"
                             "INSERT INTO t VALUES (1, 2.5, 'Łódź', NULL);"
                             "INSERT INTO t VALUES (-7, 3.0, '12abc', 'x');");
        FRequest.SetDatabasePath(DatabasePath());
    }

    std::unique_ptr<TSqliteConnection> FConnection;
    TRecordingSelectRequest FRequest;
};

TEST_F(SQLiteSelectQueryTest, ReadsEveryRowAsTexts)
{
    TSQLiteSelectQuery query(&FRequest);
    query.SetSql("SELECT id, amount, name, note FROM t ORDER BY id DESC");
    ASSERT_TRUE(query.Execute(TOnFailure::ReplyError));
    ASSERT_EQ(query.GetRowCount(), 2);
    ASSERT_EQ(query.GetColumnCount(), 4);
    EXPECT_EQ(query.GetColumnName(2), "name");
    // A column index out of range gives an empty name, whereas a row index out of range throws, as
    // checked below.
    EXPECT_EQ(query.GetColumnName(4), "");
    EXPECT_EQ(query.GetColumnName(-1), "");

    const TSQLiteSelectRow& first = query.GetRow(0);
    EXPECT_EQ(first.GetString(0), "1");
    EXPECT_EQ(first.GetString(1), "2.5");
    EXPECT_EQ(first.GetString("name"), "Łódź");
    EXPECT_EQ(first.GetUtf8("name"), "Łódź");
    EXPECT_EQ(first.GetWideString(2), "Łódź");
    EXPECT_EQ(first.GetString("note"), "");
    EXPECT_EQ(query.GetRow(1).GetInt("id"), -7);
    EXPECT_THROW(query.GetRow(2), std::out_of_range);
    EXPECT_TRUE(FRequest.Replies.empty());
}

TEST_F(SQLiteSelectQueryTest, GettersNeverFail)
{
    TSQLiteSelectQuery query(FConnection->Handle());
    query.SetSql("SELECT NULL AS n, '3.0' AS r, '12abc' AS d, '-7' AS m, 4294967301 AS big, '2.5' AS f, "
                 "'abc' AS t, '99999999999999999999' AS huge, 'Id' AS Id");
    ASSERT_TRUE(query.Execute(TOnFailure::Quiet));
    const TSQLiteSelectRow& row = query.GetRow(0);
    struct TCase
    {
        const char* column;
        std::int64_t int64;
        std::int32_t int32;
        double real;
        bool boolean;
    };
    // The integer getters take the leading digits, so '12abc' gives 12, while GetFloat gives 0 for
    // it. The value 4294967301 is 2^32 + 5, and its low 32 bits leave 5 for GetInt. The twenty
    // nines exceed 64 bits and give 0, though GetFloat still reads 1e20. GetBool is true in just
    // those rows where the integer is not 0, hence false for the twenty nines.
    const TCase cases[] = {
        {"n", 0, 0, 0, false},
        {"r", 3, 3, 3, true},
        {"d", 12, 12, 0, true},
        {"m", -7, -7, -7, true},
        {"big", 4294967301, 5, 4294967301.0, true},
        {"f", 2, 2, 2.5, true},
        {"t", 0, 0, 0, false},
        {"huge", 0, 0, 1e20, false},
        {"unknown", 0, 0, 0, false},
        {"ID", 0, 0, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(row.GetInt64(c.column), c.int64);
        EXPECT_EQ(row.GetInt(c.column), c.int32);
        EXPECT_DOUBLE_EQ(row.GetFloat(c.column), c.real);
        EXPECT_EQ(row.GetBool(c.column), c.boolean);
    }
    EXPECT_EQ(row.IndexOfColumn("Id"), 8);
    // Column names are matched with their case: Id is found at 8, id is not found and gives -1.
    EXPECT_EQ(row.IndexOfColumn("id"), -1);
    EXPECT_EQ(row.GetString(99), "");
    EXPECT_EQ(row.GetInt(99), 0);
    EXPECT_EQ(row.GetInt(-1), 0);
}

TEST_F(SQLiteSelectQueryTest, ASelectWithoutRowsStillKnowsItsColumns)
{
    TSQLiteSelectQuery query(&FRequest);
    query.SetSql("SELECT id, name FROM t WHERE id > 100");
    ASSERT_TRUE(query.Execute(TOnFailure::ReplyError));
    EXPECT_EQ(query.GetRowCount(), 0);
    // With no row to look at, the column count and names have to come from the statement itself.
    EXPECT_EQ(query.GetColumnCount(), 2);
    EXPECT_EQ(query.GetColumnName(1), "name");
    EXPECT_EQ(query.GetLastResult(), SQLITE_DONE);
}

TEST_F(SQLiteSelectQueryTest, FailuresOnARequestReplyError5WithTheStatement)
{
    struct TCase
    {
        const char* name;
        const char* sql;
        const char* message;
    };
    // The first statement fails while being prepared, the second only when run: the smallest
    // 64-bit integer has no positive counterpart for abs. It is written as a subtraction because
    // SQLite would read the digits 9223372036854775808 as a real number.
    const TCase cases[] = {
        {"preparation", "SELECT * FROM nowhere", "no such table: nowhere"},
        {"step", "SELECT abs(-9223372036854775807 - 1)", "integer overflow"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingSelectRequest request;
        request.SetDatabasePath(DatabasePath());
        TSQLiteSelectQuery query(&request);
        query.SetSql(c.sql);
        EXPECT_FALSE(query.Execute(TOnFailure::Quiet));
        EXPECT_TRUE(request.Replies.empty());
        EXPECT_FALSE(query.Execute(TOnFailure::ReplyError));
        EXPECT_EQ(request.Replies, std::vector<int>{5});
        EXPECT_EQ(request.GetLastQuery(), c.sql);
        EXPECT_EQ(request.GetLastSqlError(), c.message);
        EXPECT_EQ(query.GetLastResult(), SQLITE_ERROR);

        // Without a request there is nobody to reply to, so ReplyError must still end in a plain
        // false.
        TSQLiteSelectQuery bare(FConnection->Handle());
        bare.SetSql(c.sql);
        EXPECT_FALSE(bare.Execute(TOnFailure::ReplyError));
        EXPECT_EQ(bare.GetLastResult(), SQLITE_ERROR);
    }
}

TEST_F(SQLiteSelectQueryTest, StepReadsRowByRowAndStopsAtTheEnd)
{
    TSQLiteSelectQuery query(&FRequest);
    query.SetReadAll(false);
    query.SetSql("SELECT id FROM t ORDER BY id");
    ASSERT_TRUE(query.Execute(TOnFailure::ReplyError));
    // With reading all switched off, Execute fetches nothing; each successful Step below adds one
    // row.
    EXPECT_EQ(query.GetRowCount(), 0);
    EXPECT_TRUE(query.Step(TOnFailure::ReplyError));
    // This reference is used again after further Steps, so adding rows must leave earlier ones
    // where they are.
    const TSQLiteSelectRow& first = query.GetRow(0);
    EXPECT_TRUE(query.Step(TOnFailure::ReplyError));
    EXPECT_FALSE(query.Step(TOnFailure::ReplyError));
    // A second call past the end must stay false. Stepping a finished SQLite statement again would
    // start it over and deliver the first row anew.
    EXPECT_FALSE(query.Step(TOnFailure::ReplyError));
    EXPECT_EQ(query.GetRowCount(), 2);
    EXPECT_EQ(first.GetInt(0), -7);
    EXPECT_EQ(query.GetRow(1).GetInt(0), 1);
    EXPECT_TRUE(FRequest.Replies.empty());

    // A second Execute starts from scratch.
    query.SetReadAll(true);
    ASSERT_TRUE(query.Execute(TOnFailure::ReplyError));
    // Two rows, not four: the rows from the stepwise run are dropped first.
    EXPECT_EQ(query.GetRowCount(), 2);
    query.Reset();
    EXPECT_EQ(query.GetRowCount(), 0);
    EXPECT_EQ(query.GetColumnCount(), 0);
    EXPECT_FALSE(query.Step(TOnFailure::Quiet));
}

TEST_F(SQLiteSelectQueryTest, ParametersCarryOutsideValues)
{
    TSQLiteSelectQuery query(&FRequest);
    query.SetSql("SELECT id FROM t WHERE name = ? OR name = ?");
    // Values fill the placeholders in order. Spliced in, the second would make the condition true
    // for both rows; bound, it matches no name, so only the row with id 1 is found.
    query.SetParams({std::string("Łódź"), std::string("x' OR '1'='1")});
    ASSERT_TRUE(query.Execute(TOnFailure::ReplyError));
    ASSERT_EQ(query.GetRowCount(), 1);
    EXPECT_EQ(query.GetRow(0).GetInt(0), 1);
}

} // namespace
