/*
 * Checks how commits mark the tables they wrote and how statements report the tables they read. A
 * test takes the current generation, commits something and asks whether given tables are unchanged
 * since; recorded reads supply such table sets for a query. Generations are read without a
 * connection, so the tests compare against a value taken just before and never against a fixed
 * number.
 */
#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/db/TableStamps.h"

#include "testsupport/files/DatabaseTestFolder.h"

#include <initializer_list>
#include <memory>
#include <string>

using namespace Velmoserver;

namespace {

// Turns names into the ids used by the stamps and the recorded reads, so that the cases can be
// written with table names. No names give an empty set.
TTableSet Tables(std::initializer_list<const char*> names)
{
    TTableSet tables;
    for (const char* name : names) {
        tables.Add(TableIdOf(name));
    }
    return tables;
}

// Compares sizes first and then looks up each left id on the right. With equal sizes and no id
// listed twice, one direction is enough: {t, u} against {t, w} fails at u.
bool SameTables(const TTableSet& left, const TTableSet& right)
{
    if (left.Ids().size() != right.Ids().size()) {
        return false;
    }
    for (const TTableId table : left.Ids()) {
        if (!right.Contains(table)) {
            return false;
        }
    }
    return true;
}

class TableStampsTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FConnection = std::make_unique<TSqliteConnection>(DatabasePath());
        // The view and the trigger provide indirect access: reading uv reads u, and an insert into
        // w also writes t.
        FConnection->Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, value TEXT, u_ref INTEGER);"
                             "CREATE TABLE u (id INTEGER PRIMARY KEY, value TEXT);"
                             "CREATE TABLE w (id INTEGER PRIMARY KEY, value TEXT);"
                             "CREATE VIEW uv AS SELECT value FROM u;"
                             "CREATE TRIGGER w_to_t AFTER INSERT ON w BEGIN "
                             "INSERT INTO t (value) VALUES (NEW.value); END;"
                             "INSERT INTO t VALUES (1, 'one', 1); INSERT INTO u VALUES (1, 'uno');");
    }

    std::unique_ptr<TSqliteConnection> FConnection;
};

} // namespace

TEST_F(TableStampsTest, ACommitStampsTheTablesItWroteAndNoOthers)
{
    struct Case
    {
        const char* name;
        const char* sql;
        bool bookkeeping;
        // Tables that must count as changed after the SQL; the list below it holds those that must
        // not.
        std::initializer_list<const char*> stamped;
        std::initializer_list<const char*> kept;
    };
    // The cases run in order on one database, and the last drops the table n that an earlier one
    // creates. A change of the schema is expected to stamp t, u and w, even where none of their
    // rows changed. DELETE without WHERE is a case of its own because SQLite normally clears such
    // a table without calling the update hook for its rows.
    const Case cases[] = {
        {"an update", "UPDATE t SET value = 'two' WHERE id = 1", false, {"t"}, {"u", "w"}},
        {"an insert", "INSERT INTO u (value) VALUES ('dos')", false, {"u"}, {"t", "w"}},
        {"a replace", "INSERT OR REPLACE INTO u VALUES (1, 'tres')", false, {"u"}, {"t", "w"}},
        {"a transaction of two tables",
         "BEGIN; UPDATE t SET value = 'x'; DELETE FROM u WHERE id > 1; COMMIT", false, {"t", "u"}, {"w"}},
        {"a trigger's writes", "INSERT INTO w (value) VALUES ('via w')", false, {"w", "t"}, {"u"}},
        {"a table emptied whole", "DELETE FROM w", false, {"w"}, {"t", "u"}},
        {"a rolled back write", "BEGIN; UPDATE t SET value = 'no'; ROLLBACK", false, {}, {"t", "u", "w"}},
        {"a write of the next transaction only",
         "BEGIN; UPDATE t SET value = 'no'; ROLLBACK; UPDATE u SET value = 'yes'", false, {"u"}, {"t", "w"}},
        {"bookkeeping", "UPDATE t SET value = 'four' WHERE id = 1", true, {}, {"t", "u", "w"}},
        {"a new table", "CREATE TABLE n (id INTEGER PRIMARY KEY)", false, {"t", "u", "w"}, {}},
        {"a new index with a row", "BEGIN; CREATE INDEX t_value ON t (value); UPDATE u SET value = 'i'; COMMIT",
         false, {"t", "u", "w"}, {}},
        {"a dropped table", "DROP TABLE n", false, {"t", "u", "w"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so that the stamps of earlier cases do not count.
        const std::uint64_t before = CurrentDataGeneration();
        if (c.bookkeeping) {
            // The scope must outlive the Execute below: its commit is the one that has to leave
            // the stamps alone.
            const TSqliteConnection::TBookkeepingScope scope(*FConnection);
            FConnection->Execute(c.sql);
        } else {
            FConnection->Execute(c.sql);
        }
        // Asked table by table, since one answer for a whole set would not tell which table had
        // changed.
        for (const char* table : c.stamped) {
            EXPECT_FALSE(TablesUnchangedSince(Tables({table}), before)) << table;
        }
        for (const char* table : c.kept) {
            EXPECT_TRUE(TablesUnchangedSince(Tables({table}), before)) << table;
        }
    }
    // The dropped table is gone indeed: the schema's own deletes are not ignored.
    std::string error;
    EXPECT_FALSE(FConnection->TryExecute("SELECT * FROM n", error));
    // Emptied whole, and not merely stamped.
    EXPECT_FALSE(sqlite3_step(FConnection->Prepare("SELECT * FROM w").get()) == SQLITE_ROW);
}

TEST_F(TableStampsTest, ACommitNoHookSawEndsEverything)
{
    const std::uint64_t before = CurrentDataGeneration();
    // Moves the generation without naming a table, so every set counts as changed, even the empty
    // one below, which no commit to a table could affect.
    MoveDataGeneration();
    EXPECT_FALSE(TablesUnchangedSince(Tables({"u"}), before));
    EXPECT_FALSE(TablesUnchangedSince(TTableSet(), before));
    // Measured from the new generation, u is unchanged again: the move ends what is older and not
    // what is read afterwards.
    EXPECT_TRUE(TablesUnchangedSince(Tables({"u"}), CurrentDataGeneration()));
}

TEST_F(TableStampsTest, StatementsRecordTheTablesTheyRead)
{
    struct Case
    {
        const char* name;
        const char* sql;
        std::initializer_list<const char*> read;
    };
    // A count of rows names no column and must still record its table. A view is recorded under
    // its own name together with the table it reads, so a commit to u is noticed for uv.
    const Case cases[] = {
        {"one table", "SELECT value FROM t WHERE id = 1", {"t"}},
        {"a join", "SELECT t.value, u.value FROM t JOIN u ON u.id = t.u_ref", {"t", "u"}},
        {"a subquery", "SELECT value FROM t WHERE u_ref IN (SELECT id FROM u)", {"t", "u"}},
        {"a count of rows alone", "SELECT count(*) FROM w", {"w"}},
        {"a view and the table under it", "SELECT value FROM uv", {"uv", "u"}},
        {"no table", "SELECT 1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prepared afresh, again from the cache, and without the cache.
        for (int use = 0; use < 3; ++use) {
            TTableSet read;
            FConnection->RecordTablesRead(&read);
            TSqliteStatement statement;
            if (use < 2) {
                // The second use gets a statement that is already prepared, so its tables must be
                // reported from what was learnt at the first.
                ASSERT_EQ(FConnection->PrepareCached(c.sql, statement), SQLITE_OK);
            } else {
                statement = FConnection->Prepare(c.sql);
            }
            // The connection was given the address of a local set, so recording stops before that
            // set goes out of scope.
            FConnection->RecordTablesRead(nullptr);
            EXPECT_TRUE(SameTables(read, Tables(c.read))) << "use " << use;
        }
    }
    // Nothing is recorded once it stops.
    TTableSet read;
    FConnection->RecordTablesRead(&read);
    FConnection->RecordTablesRead(nullptr);
    TSqliteStatement statement;
    ASSERT_EQ(FConnection->PrepareCached("SELECT value FROM u", statement), SQLITE_OK);
    // The statement reads u, but it was prepared after recording had stopped, so the set stays
    // empty.
    EXPECT_TRUE(read.Empty());
}
