/*
 * Runs TDatabaseLifecycle against real files to check how a database is created, upgraded,
 * refused, purged, cleared and maintained. TLifecycleTestServer supplies the hooks: it keeps the
 * log lines in a vector and applies a business schema of two steps, so that a test can compare the
 * log with the contents of the file. A test typically prepares a file with MakeCurrentFile or Run,
 * starts a server on it and reads the result through Query, whose own connection sees only what
 * was committed. The preparing connections close before the server starts, which matters where the
 * bytes of the file are compared.
 */
#include "server/framework/db/DatabaseLifecycle.h"

#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "shared/foundation/application/Exceptions.h"
#include "testsupport/files/DatabaseTestFolder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Velmoserver;

namespace {

// Enters the one business table under number 16, by which TTestFields looks up its name again.
class TTestTables : public TTablesArray
{
protected:
    void FillCustom() override { AddTable(16, "tb_notes", false); }
};

class TTestFields : public TFieldsArray
{
protected:
    // Puts the full name together from the table's entry, here tb_notes.text, so the tables have
    // to be filled before the fields.
    void FillCustom(const TTablesArray& tables) override { SetField(201, tables.GetTableName(16) + ".text"); }
};

class TTestObjects : public TObjectsArray
{
protected:
    void FillCustom() override {}
};

// One upgrade of the business schema. The order of the array below is the order of the versions;
// nothing compares the version texts by size.
struct TBusinessStep
{
    const char* version;
    // Has to write its own version into tb_database, because UpgradeCustomSchema runs the sql and
    // records nothing itself.
    const char* sql;
};

// The business schema of the tests: two numbered steps.
const TBusinessStep BusinessSteps[] = {
    {"TEST1", "create table tb_notes (id integer primary key autoincrement not null, text varchar(64));"
              "update tb_database set custom_version = 'TEST1';"},
    {"TEST2", "alter table tb_notes add column extra int; update tb_database set custom_version = 'TEST2';"},
};

// Turns a version into a number that can be compared: blank gives -1, TEST1 gives 0, TEST2 gives
// 1. A version that is not in the list, such as TEST3, gives 99 and so counts as newer than every
// step.
int StepIndex(std::string_view version)
{
    for (std::size_t i = 0; i < std::size(BusinessSteps); ++i) {
        if (version == BusinessSteps[i].version) {
            return static_cast<int>(i);
        }
    }
    return version.empty() ? -1 : 99;
}

// A server in miniature: its log is a list of lines, its business schema the steps above up to
// Newest.
class TLifecycleTestServer : public TDatabaseLifecycle
{
public:
    explicit TLifecycleTestServer(std::string path, std::string newest = "TEST2")
        : FPath(std::move(path)), FNewest(std::move(newest))
    {
    }

    // The log in the order of the calls, each line led by its level; a message, if there is one,
    // follows after a bar.
    std::vector<std::string> Lines;
    // Makes UpgradeCustomSchema throw before its first step, to test what the base class undoes.
    bool FailBusinessUpgrade = false;
    // Counts the calls of UpdateCustomAuxiliaryData, so that a second run would show.
    int AuxiliaryUpdates = 0;

protected:
    const std::string& DatabasePath() const override { return FPath; }
    void LogNotice(std::string_view text) override { Lines.push_back("notice " + std::string(text)); }
    void LogWarning(std::string_view text, std::string_view message) override
    {
        Lines.push_back("warning " + std::string(text) +
                        (message.empty() ? "" : " | " + std::string(message)));
    }
    void LogError(std::string_view text, std::string_view message) override
    {
        Lines.push_back("error " + std::string(text) + (message.empty() ? "" : " | " + std::string(message)));
    }

    std::unique_ptr<TTablesArray> CreateTablesArray() override { return std::make_unique<TTestTables>(); }
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override { return std::make_unique<TTestFields>(); }
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override { return std::make_unique<TTestObjects>(); }

    bool AcceptsCustomVersion(std::string_view version) override
    {
        // With TEST1 as the newest version, TEST2 is refused because 1 > 0. A blank version is -1
        // and passes for either of the two, and an unknown one is 99 and never does.
        return StepIndex(version) <= StepIndex(FNewest);
    }
    void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view from,
                             std::string_view to) override
    {
        if (FailBusinessUpgrade) {
            throw EServerDatabaseError::FromSqlite("business step failed");
        }
        // An empty target means as far as this server knows, which is FNewest.
        const int last = StepIndex(to.empty() ? std::string_view(FNewest) : to);
        // Starts after the step the file already has: a blank version runs steps 0 and 1, TEST1
        // runs step 1 alone, and TEST2 runs none. This matters because the steps can't be
        // repeated: creating the table or adding the column a second time would fail.
        for (int i = StepIndex(from) + 1; i <= last; ++i) {
            LogNotice(std::string("Updating business schema to ") + BusinessSteps[i].version);
            connection.Execute(BusinessSteps[i].sql);
        }
    }
    bool CustomMaintenance() override { return true; }
    void UpdateCustomAuxiliaryData(TSqliteConnection& connection) override
    {
        ++AuxiliaryUpdates;
        // Leaves a row behind, so that a test can see in the file whether the work was committed.
        connection.Execute("insert into tb_notes (text) values ('auxiliary')");
    }

private:
    std::string FPath;
    std::string FNewest;
};

class DatabaseLifecycleTest : public DatabaseTestFolder
{
protected:
    // The test schema's catalogs, for the servers that clear tables before they initialize.
    TSchemaCatalogsScope catalogs{std::make_unique<TTestTables>(), std::make_unique<TTestFields>(),
                                  std::make_unique<TTestObjects>()};

    // A file as this program leaves it, with the business schema up to newest.
    void MakeCurrentFile(const std::string& newest = "TEST2")
    {
        // Goes through the same start as the servers under test and closes with this function, so
        // the caller finds the file with no connection of this server left on it.
        TLifecycleTestServer server(DatabasePath(), newest);
        server.InitializeDatabase();
    }

    void Run(const std::string& sql)
    {
        // Lives for this call only. When the last connection to a file in WAL mode closes, SQLite
        // normally copies the log back and deletes it, so a later ReadFile sees the change in the
        // main file.
        TSqliteConnection connection(DatabasePath());
        connection.Execute(sql);
    }

    std::string Query(const std::string& sql)
    {
        TSqliteConnection connection(DatabasePath(), TSqliteConnection::TJournal::AsFound);
        return QueryText(connection.Handle(), sql);
    }

    // The lines of the log that start with one of the prefixes, in order.
    static std::vector<std::string> Steps(const std::vector<std::string>& lines)
    {
        std::vector<std::string> steps;
        // The four phrases count wherever they stand in a line, while error counts only at its
        // start. Lines with none of these drop out, so the expected lists hold just the course of
        // a start.
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(steps), [](const std::string& line) {
            return line.find("Updating") != std::string::npos ||
                   line.find("version found") != std::string::npos ||
                   line.find("created") != std::string::npos ||
                   line.find("up to date") != std::string::npos || line.starts_with("error");
        });
        return steps;
    }
};

// The log calls the core step DBCORE_VERSION_100, while tb_database records
// VELMOSERVER_VERSIGN_100; the tests need both spellings as they are.
const std::string CoreUpdate = "notice Updating database to DBCORE_VERSION_100";
const std::string Business1 = "notice Updating business schema to TEST1";
const std::string Business2 = "notice Updating business schema to TEST2";
const std::string UpToDate = "notice Database structure up to date.";

TEST_F(DatabaseLifecycleTest, NewOrEmptyFilesAreCreatedWithTheWholeSchema)
{
    struct TCase
    {
        const char* name;
        bool zeroBytes;
    };
    for (const TCase c : {TCase{"no file", false}, TCase{"0-byte file", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same path, so the file of the case before has to go. Removing a file
        // that isn't there is no error.
        std::filesystem::remove(DatabasePath());
        if (c.zeroBytes) {
            // A file without any bytes is treated as no file at all: the log says created for it
            // too.
            WriteFile(DatabasePath(), "");
        }
        TLifecycleTestServer server(DatabasePath());
        server.InitializeDatabase();
        EXPECT_EQ(Steps(server.Lines),
                  (std::vector<std::string>{"notice Database " + DatabasePath() + " created.",
                                            "notice Database version found: blank.", CoreUpdate, Business1,
                                            Business2, UpToDate}));
        EXPECT_EQ(server.CoreVersion(), "VELMOSERVER_VERSIGN_100");
        EXPECT_EQ(server.CustomVersion(), "TEST2");
        EXPECT_EQ(Query("SELECT GROUP_CONCAT(value, ', ') FROM tb_sysevents ORDER BY id"),
                  "zalogowanie, wylogowanie, wygaśnięcie sesji");
        // The nine core tables and tb_notes of the business schema. SQLite's own tables start with
        // sqlite_ and don't match the pattern.
        EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'tb_%'"),
                  "10");
        EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE '%_index'"),
                  "6");
        EXPECT_EQ(Query("PRAGMA journal_mode"), "wal");
        // Read and write for the owner and nothing for anyone else.
        EXPECT_EQ(FileMode(DatabasePath()), 0600u);
    }
}

TEST_F(DatabaseLifecycleTest, ANewFileRemovesWhatInterruptedStartsLeftAndNothingElse)
{
    struct TCase
    {
        const char* name;
        bool removed;
    };
    // A leftover goes only if its name starts with a dot, the name of this database and the
    // creating mark; a journal beside it goes as well. The third file belongs to another database
    // and the fourth lacks the dot, so both have to stay.
    const TCase files[] = {
        {".kv.dat.creating-a1B2c3", true},
        {".kv.dat.creating-a1B2c3-journal", true},
        {".other.dat.creating-a1B2c3", false},
        {"kv.dat.creating-a1B2c3", false},
        {"notes.txt", false},
    };
    for (const TCase& file : files) {
        WriteFile(FFolder / file.name, "left");
    }
    TLifecycleTestServer server(DatabasePath());
    server.InitializeDatabase();
    for (const TCase& file : files) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(std::filesystem::exists(FFolder / file.name), !file.removed);
    }
    EXPECT_EQ(server.CoreVersion(), "VELMOSERVER_VERSIGN_100");
}

TEST_F(DatabaseLifecycleTest, TheCoreSchemaHasItsColumnsInOrder)
{
    MakeCurrentFile();
    struct TCase
    {
        const char* table;
        const char* columns;
    };
    // The columns are compared as one text, so a column that is added, moved or given another type
    // fails here. The types are put in lower case first, so the letter case of the schema's script
    // doesn't matter.
    const TCase cases[] = {
        {"tb_users", "id integer,login varchar(128),password varchar(128),name varchar(128),privileges int,"
                     "signature varchar(128),active boolean,password_expiration bigint"},
        {"tb_objects", "id integer,objtype int,objid int,sessionid varchar(255),lastaccess bigint"},
        {"tb_objectshistory",
         "id integer,objtype int,objid int,creation_time bigint,modification_time bigint,"
         "access_time bigint,created_by int,modified_by int,accessed_by int"},
        {"tb_sessions", "id integer,user int,sessionid varchar(255),lastaccess bigint,updatedicts boolean"},
        {"tb_settings", "id integer,session_timeout int"},
        {"tb_sysevents", "id integer,value varchar(128)"},
        {"tb_history", "id integer,event int,user int,ip varchar(32),time bigint"},
        {"tb_memodicts", "id integer,dictid int,value text"},
        {"tb_database", "id int,core_version varchar(32),custom_version varchar(32)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(Query(std::string(
                            "SELECT GROUP_CONCAT(name || ' ' || LOWER(type), ',') FROM pragma_table_info('") +
                        c.table + "')"),
                  c.columns);
    }
    // The version is read from this table, and a file with no row in it is refused, so creation
    // has to leave exactly one.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_database"), "1");
}

TEST_F(DatabaseLifecycleTest, KnownVersionsAreBroughtUpToDate)
{
    struct TCase
    {
        const char* name;
        // Builds the file in its starting state. It runs inside the loop, after the old file is
        // removed, and not when the array is built.
        std::function<void()> prepare;
        std::vector<std::string> steps;
    };
    const TCase cases[] = {
        {"current",
         [this] { MakeCurrentFile(); },
         {"notice Database version found: VELMOSERVER_VERSIGN_100 / TEST2", UpToDate}},
        {"older business version",
         [this] { MakeCurrentFile("TEST1"); },
         {"notice Database version found: VELMOSERVER_VERSIGN_100 / TEST1", Business2, UpToDate}},
        {"blank versions",
         [this] {
             TLifecycleTestServer server(DatabasePath());
             // Makes the version record alone, with blank versions and no other core table. The
             // temporary connection closes at the end of this statement, before the server under
             // test opens the file. As the file exists by then, the expected log has no line about
             // creating it.
             server.CreateDatabaseTable(*server.OpenConnection(), true);
         },
         {"notice Database version found: blank.", CoreUpdate, Business1, Business2, UpToDate}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DatabasePath());
        c.prepare();
        TLifecycleTestServer server(DatabasePath());
        server.InitializeDatabase();
        EXPECT_EQ(Steps(server.Lines), c.steps);
        EXPECT_EQ(server.CoreVersion(), "VELMOSERVER_VERSIGN_100");
        EXPECT_EQ(server.CustomVersion(), "TEST2");
        // The column comes from the second step, so finding it shows that the step really ran and
        // not just that its version was recorded.
        EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_table_info('tb_notes') WHERE name = 'extra'"), "1");
    }
}

TEST_F(DatabaseLifecycleTest, UnknownOrUnreadableFilesAreRefusedUntouched)
{
    struct TCase
    {
        const char* name;
        std::function<void()> prepare;
        const char* error;
    };
    // Two groups of files: those whose version is readable but not known, and those from which no
    // version can be read, be it for lack of a SQLite header, of the table or of its row. Each
    // group has its own error text.
    const TCase cases[] = {
        {"newer core version",
         [this] {
             MakeCurrentFile();
             Run("update tb_database set core_version = 'VELMOSERVER_VERSIGN_200'");
         },
         "Invalid database version."},
        {"newer business version",
         [this] {
             MakeCurrentFile();
             Run("update tb_database set custom_version = 'TEST3'");
         },
         "Invalid database version."},
        {"foreign file", [this] { WriteFile(DatabasePath(), std::string(4096, 'x')); },
         "Unable to determine database version."},
        {"database without a version record",
         [this] {
             // Keeps the journal mode as it is, so that the file looks like one from some other
             // program and not like one set up by this server.
             TSqliteConnection connection(DatabasePath(), TSqliteConnection::TJournal::AsFound);
             connection.Execute("create table other (id int); insert into other values (1)");
         },
         "Unable to determine database version."},
        {"empty version record",
         [this] {
             MakeCurrentFile();
             Run("delete from tb_database");
         },
         "Unable to determine database version."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DatabasePath());
        c.prepare();
        // Read after prepare has closed its connections and before the server opens the file, so a
        // difference later can come only from the refused start.
        const std::string before = ReadFile(DatabasePath());
        TLifecycleTestServer server(DatabasePath());
        try {
            server.InitializeDatabase();
            // Reached only if nothing was thrown. It marks the test as failed but lets the checks
            // below and the remaining cases run.
            ADD_FAILURE() << "accepted";
        } catch (const Velmocommons::Exception& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        // The caller and the log get the same text, and nothing is logged after it.
        EXPECT_EQ(server.Lines.back(), "error " + std::string(c.error));
        EXPECT_EQ(ReadFile(DatabasePath()), before);
        // Opening a file in WAL mode can create this side file, so a refusal must not leave one
        // behind either.
        EXPECT_FALSE(std::filesystem::exists(DatabasePath() + "-wal"));
    }
}

TEST_F(DatabaseLifecycleTest, AFileOfANewerBusinessSchemaIsRefusedByAnOlderProgram)
{
    MakeCurrentFile("TEST2");
    const std::string before = ReadFile(DatabasePath());
    // This server knows step 0 as its newest, and the file is at step 1.
    TLifecycleTestServer older(DatabasePath(), "TEST1");
    EXPECT_THROW(older.InitializeDatabase(), Velmocommons::Exception);
    EXPECT_EQ(ReadFile(DatabasePath()), before);
}

TEST_F(DatabaseLifecycleTest, WithoutAPathNothingIsOpened)
{
    TLifecycleTestServer server("");
    EXPECT_THROW(server.InitializeDatabase(), Velmocommons::Exception);
    // The whole log is compared: the missing path is noticed before any other step writes a line.
    EXPECT_EQ(server.Lines, std::vector<std::string>{"error Undefined database path."});
}

TEST_F(DatabaseLifecycleTest, AFailedUpgradeUndoesTheCoreSchemaToo)
{
    struct TCase
    {
        const char* name;
        bool blankFile;
    };
    for (const TCase c : {TCase{"new file", false}, TCase{"blank file", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DatabasePath());
        if (c.blankFile) {
            TLifecycleTestServer blank(DatabasePath());
            // Gives the second case a file that exists before the upgrade, where a failure has to
            // be rolled back inside the file and can't be undone by throwing the file away.
            blank.CreateDatabaseTable(*blank.OpenConnection(TSqliteConnection::TJournal::AsFound), true);
        }
        TLifecycleTestServer failing(DatabasePath());
        failing.FailBusinessUpgrade = true;
        EXPECT_THROW(failing.InitializeDatabase(), EServerDatabaseError);
        EXPECT_EQ(failing.Lines.back(),
                  "error Unable to update database structure | Database error business step failed");
        if (c.blankFile) {
            EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tb_users'"), "0");
            // Both versions are empty texts again, which leaves the slash alone. A NULL on either
            // side would have made the whole expression NULL.
            EXPECT_EQ(Query("SELECT core_version || '/' || custom_version FROM tb_database"), "/");
        } else {
            // A new file is built under a temporary name: nothing of it stays.
            EXPECT_TRUE(std::filesystem::is_empty(FFolder));
        }

        // The failure must not block the next start: a server without the flag completes the same
        // path.
        TLifecycleTestServer server(DatabasePath());
        server.InitializeDatabase();
        EXPECT_EQ(server.CoreVersion(), "VELMOSERVER_VERSIGN_100");
    }
}

TEST_F(DatabaseLifecycleTest, CreatingTheVersionRecordTwiceFails)
{
    TLifecycleTestServer server(DatabasePath());
    const std::unique_ptr<TSqliteConnection> connection = server.OpenConnection();
    server.CreateDatabaseTable(*connection, true);
    // The table is there already, so the second call fails inside its transaction. The check after
    // it shows that the transaction was ended and the connection can be used further.
    EXPECT_THROW(server.CreateDatabaseTable(*connection, true), EServerDatabaseError);
    EXPECT_FALSE(connection->InTransaction());
    EXPECT_THROW(server.ExecuteScript(*connection, "NO_SUCH_SCRIPT"), Velmocommons::Exception);
}

TEST_F(DatabaseLifecycleTest, CoreVersionsAreBlankThenCurrent)
{
    struct TCase
    {
        const char* required;
        const char* available;
        bool atLeast;
    };
    // A blank requirement is met by any version listed here. A requirement of 100 is met by 100
    // alone: neither blank nor the unknown 200 counts as at least 100, although 200 is the higher
    // number.
    const TCase cases[] = {
        {"VELMOSERVER_VERSIGN_100", "VELMOSERVER_VERSIGN_100", true},
        {"VELMOSERVER_VERSIGN_100", "", false},
        {"VELMOSERVER_VERSIGN_100", "VELMOSERVER_VERSIGN_200", false},
        {"", "", true},
        {"", "VELMOSERVER_VERSIGN_100", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.required) + " / " + c.available);
        EXPECT_EQ(TDatabaseLifecycle::IsCoreVersionAtLeast(c.required, c.available), c.atLeast);
    }
    EXPECT_TRUE(TDatabaseLifecycle::AcceptsCoreVersion(""));
    EXPECT_TRUE(TDatabaseLifecycle::AcceptsCoreVersion("VELMOSERVER_VERSIGN_100"));
    EXPECT_FALSE(TDatabaseLifecycle::AcceptsCoreVersion("VELMOSERVER_VERSIGN_101"));
}

TEST_F(DatabaseLifecycleTest, ThePurgeDeletesSessionsPastTheTimeoutAndTheLocksOfSessionsGone)
{
    MakeCurrentFile();
    TLifecycleTestServer server(DatabasePath());
    EXPECT_FALSE(server.PurgeExpiredSessionsAndLocks()); // no settings row yet

    const std::int64_t now = NowAsUnixSeconds();
    // Times are given relative to one reading of the clock, so the gaps between the rows are
    // exact.
    const auto at = [&](std::int64_t offset) { return std::to_string(now + offset); };
    // A timeout of 0 switches expiry off: the purge succeeds, but the session last used 1000
    // seconds ago stays.
    Run("insert into tb_settings (session_timeout) values (0)");
    Run("insert into tb_sessions (sessionid, lastaccess) values ('old', " + at(-1000) + ")");
    EXPECT_TRUE(server.PurgeExpiredSessionsAndLocks());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_sessions"), "1");

    Run("update tb_settings set session_timeout = 100");
    // With a timeout of 100 the old session is 900 seconds past its end, while this one has 5
    // seconds left. That margin is the time the test has to reach the purge.
    Run("insert into tb_sessions (sessionid, lastaccess) values ('fresh', " + at(-95) + ")");
    // A lock counts while its session lives, however old the lock.
    Run("insert into tb_objects (objtype, objid, sessionid, lastaccess) values (1, 1, 'old', " + at(-50) +
        ")");
    Run("insert into tb_objects (objtype, objid, sessionid, lastaccess) values (1, 2, 'fresh', " + at(-500) +
        ")");
    // Session old goes and takes its lock 1 along, though that was used only 50 seconds ago. Lock
    // 2 is 500 seconds old and stays, because session fresh does.
    EXPECT_TRUE(server.PurgeExpiredSessionsAndLocks());
    EXPECT_EQ(Query("SELECT GROUP_CONCAT(sessionid) FROM tb_sessions"), "fresh");
    EXPECT_EQ(Query("SELECT GROUP_CONCAT(objid) FROM tb_objects"), "2");
}

TEST_F(DatabaseLifecycleTest, MaintenanceLogsEachStepAndNeverRaises)
{
    MakeCurrentFile();
    TLifecycleTestServer server(DatabasePath());
    // True although the last step only got as far as a warning: the file has no settings row, and
    // without one the purge reports failure.
    EXPECT_TRUE(server.RunMaintenance());
    EXPECT_EQ(server.Lines, (std::vector<std::string>{"notice Starting database maintanance.",
                                                      "notice Database consolidation OK.",
                                                      "warning Unable to clean up dead sessions."}));

    // SQLite doesn't create folders, so this path can't be opened. Each step logs its own warning
    // and the next one is still tried.
    TLifecycleTestServer missing((FFolder / "gone" / "kv.dat").string());
    EXPECT_TRUE(missing.RunMaintenance());
    EXPECT_EQ(missing.Lines, (std::vector<std::string>{"notice Starting database maintanance.",
                                                       "warning Unable to consolidate database.",
                                                       "warning Unable to clean up dead sessions."}));
}

TEST_F(DatabaseLifecycleTest, ClearingKeepsTheUsersAndTheSettingsAndRestartsCounters)
{
    MakeCurrentFile();
    // Gives rows to tables that have to keep them and to tables that have to lose them. tb_extra
    // is not in the test catalogs, so clearing must pass it by.
    Run("insert into tb_users (login, password, privileges) values ('admin', 'x', 1);"
        "insert into tb_settings (session_timeout) values (600);"
        "insert into tb_objects (objtype, objid) values (1, 1), (1, 2);"
        "insert into tb_notes (text) values ('a');"
        "create table tb_extra (id int); insert into tb_extra values (1);");
    TLifecycleTestServer server(DatabasePath());
    {
        const std::unique_ptr<TSqliteConnection> connection = server.OpenConnection();
        server.ClearDataTables(*connection);
        // Ids 1 and 2 were used before the clearing. If the counter had not been reset, this row
        // would get id 3 and not the 1 expected below.
        connection->Execute("insert into tb_objects (objtype, objid) values (2, 9)");
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_users"), "1");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_settings"), "1");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_sysevents"), "3");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_notes"), "0");
    EXPECT_EQ(Query("SELECT id FROM tb_objects"), "1");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_extra"), "1");
}

TEST_F(DatabaseLifecycleTest, AuxiliaryDataIsRebuiltInOneTransaction)
{
    MakeCurrentFile();
    TLifecycleTestServer server(DatabasePath());
    EXPECT_TRUE(server.RebuildAuxiliaryIndices());
    EXPECT_EQ(server.AuxiliaryUpdates, 1);
    EXPECT_EQ(server.Lines, std::vector<std::string>{"notice Updating auxiliary indices."});
    // Read through a second connection, so the row of UpdateCustomAuxiliaryData was committed, and
    // once only.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tb_notes"), "1");
}

} // namespace
