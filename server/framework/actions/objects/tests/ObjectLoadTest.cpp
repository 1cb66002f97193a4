// Action 6 over HTTP: object trees read from real tables, load modes against locked and unlocked
// trees, rights, column ranges, repair of missing owned records, object history and the user's
// password hash that never leaves the server.
#include "testsupport/server/ObjectServerSupport.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

using namespace ServerTest;

namespace {

std::vector<std::string> Record(const std::string& mode, int type, int id, std::vector<std::string> fields,
                                const std::vector<std::string>& inner = {})
{
    std::vector<std::string> lines{"<record accessmode=\"" + mode + "\" type=\"" + std::to_string(type) +
                                   "\" id=\"" + std::to_string(id) +
                                   "\" inserted=\"0\" deleted=\"0\" selected=\"0\" >"};
    for (std::string& field : fields) {
        lines.push_back(std::move(field));
    }
    lines.insert(lines.end(), inner.begin(), inner.end());
    lines.emplace_back("</record>");
    return lines;
}

std::string Field(int column, const std::string& value)
{
    return "<fld column=\"" + std::to_string(column) + "\" value=\"" + value + "\" />";
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

// The object XML of document 1 as stored, every record with the access mode given.
std::vector<std::string> DocumentOne(const std::string& mode)
{
    const std::vector<std::string> items =
        Join({{"<record listcount=\"2\" >"},
              Record(mode, 20, 3, {Field(2002, "1"), Field(2003, "17"), Field(2004, "first")}),
              Record(mode, 20, 4, {Field(2002, "1"), Field(2003, "17"), Field(2004, "second")}),
              {"</record>"}});
    return Join({{R"(<?xml version="1.0" encoding="UTF-8"?>)", R"(<object type="17" id="1">)"},
                 Record(mode, 17, 1, {Field(1702, "Invoice &amp; co"), Field(1703, "5"), Field(1704, "7")},
                        Join({Record(mode, 16, 5, {Field(1602, "Acme")}),
                              Record(mode, 19, 7, {Field(1902, "first note")}), items})),
                 {"</object>"}});
}

class ObjectLoad : public ObjectServerFixture
{
};

// Commits sql to the database in a python3 process of its own; its exit status.
int CommitInAnotherProgram(const std::filesystem::path& database, const std::string& sql)
{
    const std::string script = "import sqlite3, sys\n"
                               "c = sqlite3.connect(sys.argv[1])\n"
                               "c.execute(sys.argv[2])\n"
                               "c.commit()\n";
    const std::string path = database.string();
    std::vector<char*> argv{const_cast<char*>("python3"),      const_cast<char*>("-c"),
                            const_cast<char*>(script.c_str()), const_cast<char*>(path.c_str()),
                            const_cast<char*>(sql.c_str()),    nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(ObjectLoad, ReadsTheWholeTreeReadOnlyOrForEditing)
{
    const std::string admin = LoginAs("admin");
    EXPECT_EQ(Load(admin, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    EXPECT_TRUE(Locks(admin).empty());

    // For editing: one lock per object of the tree, the sub-objects in their order (the customer, the
    // data record, the items), the document last.
    EXPECT_EQ(Load(admin, "objecttype=17&id=1&mode=1"), DocumentOne("1"));
    const std::vector<std::string> treeLocks = {"16|5", "19|7", "20|3", "20|4", "17|1"};
    EXPECT_EQ(Locks(admin), treeLocks);

    // The same session again: no conflict with itself, a second set of locks.
    EXPECT_EQ(Load(admin, "objecttype=17&id=1&mode=2"), DocumentOne("1"));
    EXPECT_EQ(Locks(admin).size(), 2 * treeLocks.size());
}

TEST_F(ObjectLoad, BreaksInAStoredTextLeaveTheReplyLinesWhole)
{
    // The one-line text property makes LF and CR LF spaces; the CR left travels as a reference.
    Sql("UPDATE tb_testdocumentdata SET note = 'a' || char(13) || 'b' || char(10) || 'c' || char(13, 10) || "
        "'d' WHERE id = 7");
    std::vector<std::string> expected = DocumentOne("0");
    std::replace(expected.begin(), expected.end(), Field(1902, "first note"), Field(1902, "a&#13;b c d"));
    EXPECT_EQ(Load(LoginAs("admin"), "objecttype=17&id=1&mode=0"), expected);
}

TEST_F(ObjectLoad, ModesAgainstATreeThatAnotherSessionLocked)
{
    const std::string admin = LoginAs("admin");
    const std::string clerk = LoginAs("clerk");
    // The admin edits only one item of the document.
    Sql("INSERT INTO tb_objects VALUES (NULL, 20, 4, '" + admin + "', " + std::to_string(FClock.Now()) + ")");

    struct Case
    {
        const char* mode;
        int error;          // 0: the document is read
        const char* access; // the access modes of the document's 5 records
    };
    const Case cases[] = {
        {"0", 0, "00000"},
        {"1", ERROR_OBJECT_IN_USE, ""},
        {"2", 0, "00000"},
        // Any other mode takes no lock and tests none.
        {"3", 0, "11111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::vector<std::string> reply = Load(clerk, std::string("objecttype=17&id=1&mode=") + c.mode);
        EXPECT_EQ(ErrorCode(reply), c.error);
        EXPECT_EQ(AccessModes(reply), c.access);
        EXPECT_TRUE(Locks(clerk).empty());
    }

    // Once the admin's lock is gone the clerk takes the tree.
    Sql("DELETE FROM tb_objects");
    EXPECT_EQ(AccessModes(Load(clerk, "objecttype=17&id=1&mode=2")), "11111");
    EXPECT_EQ(Locks(clerk).size(), 5U);
    EXPECT_EQ(ErrorCode(Load(admin, "objecttype=17&id=1&mode=1")), ERROR_OBJECT_IN_USE);
}

TEST_F(ObjectLoad, AUserWhoMayNotSaveReadsOnly)
{
    const std::string reader = LoginAs("reader");
    EXPECT_EQ(Load(reader, "objecttype=17&id=1&mode=1"), DocumentOne("0"));
    EXPECT_TRUE(Locks(reader).empty());
}

TEST_F(ObjectLoad, IdListsTypeListsAndRequestErrors)
{
    const std::string admin = LoginAs("admin");
    // Without "listcount" only the first id is read; 13 does not exist and is not even looked at.
    const std::vector<std::string> single = Load(admin, "objecttype=16&id=5;13&mode=0");
    EXPECT_EQ(single, Join({{R"(<?xml version="1.0" encoding="UTF-8"?>)", R"(<object type="16" id="5">)"},
                            Record("0", 16, 5, {Field(1602, "Acme")}),
                            {"</object>"}}));
    // Objects of several types as one list, in the order asked.
    const std::vector<std::string> mixed =
        Load(admin, "objecttype=65535&type=16;19&id=6;7&mode=0&listcount=2");
    EXPECT_EQ(mixed,
              Join({{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<object>", "<record listcount=\"2\" >"},
                    Record("0", 16, 6, {Field(1602, "Zenith")}),
                    Record("0", 19, 7, {Field(1902, "first note")}),
                    {"</record>", "</object>"}}));

    struct Case
    {
        const char* fields;
        int error;
    };
    const Case cases[] = {
        {"objecttype=17&id=1", ERROR_INVALID_REQUEST},
        {"objecttype=17&mode=0", ERROR_INVALID_REQUEST},
        {"id=1&mode=0", ERROR_INVALID_REQUEST},
        {"objecttype=65535&type=16;19&id=6;7&mode=0", ERROR_INVALID_REQUEST},
        {"objecttype=65535&id=6&mode=0&listcount=1", ERROR_INVALID_REQUEST},
        {"objecttype=65535&type=16&id=6;7&mode=0&listcount=2", ERROR_INVALID_REQUEST_PARAM},
        {"objecttype=65535&type=16;77&id=6;7&mode=0&listcount=2", ERROR_UNKNOWN_OBJECT_TYPE},
        {"objecttype=77&id=1&mode=0", ERROR_UNKNOWN_OBJECT_TYPE},
        {"objecttype=17&id=&mode=0", ERROR_INVALID_REQUEST_PARAM},
        {"objecttype=17&id=99&mode=0", ERROR_OBJECT_DOESNT_EXIST},
        // One missing object fails the whole list.
        {"objecttype=16&id=5;99&mode=0&listcount=2", ERROR_OBJECT_DOESNT_EXIST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(ErrorCode(Load(admin, c.fields)), c.error);
    }
    EXPECT_TRUE(Locks(admin).empty());
}

TEST_F(ObjectLoad, AFailedListLeavesNoLocks)
{
    const std::string admin = LoginAs("admin");
    EXPECT_EQ(ErrorCode(Load(admin, "objecttype=17&id=1;99&mode=1&listcount=2")), ERROR_OBJECT_DOESNT_EXIST);
    EXPECT_TRUE(Locks(admin).empty());
}

TEST_F(ObjectLoad, RequestedColumnsOnly)
{
    const std::string admin = LoginAs("admin");
    // The other properties keep a new object's values (the data record's note "new note").
    const std::vector<std::string> reply = Load(admin, "objecttype=17&id=1&mode=0&columns=1702;2004");
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1702, "Invoice &amp; co")), 1);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1902, "new note")), 1);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(2004, "first")), 1);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1602, "")), 1);
    // The links are the skeleton's and always read.
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1703, "5")), 1);
}

TEST_F(ObjectLoad, RightsApplyToTheTopObjectOnly)
{
    const std::string clerk = LoginAs("clerk");
    EXPECT_EQ(ErrorCode(Load(clerk, "objecttype=16&id=5&mode=0")), ERROR_NO_PRIVILEGES);
    // The customer of a document is read with the document's rights.
    const std::vector<std::string> document = Load(clerk, "objecttype=17&id=1&mode=0");
    EXPECT_EQ(std::count(document.begin(), document.end(), Field(1602, "Acme")), 1);

    const std::string guest = LoginAs("guest");
    EXPECT_EQ(ErrorCode(Load(guest, "objecttype=17&id=1&mode=0")), ERROR_NO_PRIVILEGES);
}

TEST_F(ObjectLoad, RepairsAMissingOwnedRecordAndLeavesAMissingReferenceEmpty)
{
    const std::string admin = LoginAs("admin");
    Sql("DELETE FROM tb_testcustomers WHERE id = 6");
    // Document 2's data link is 0: a record of default values takes its place.
    const std::vector<std::string> reply = Load(admin, "objecttype=17&id=2&mode=0");
    ASSERT_EQ(ErrorCode(reply), 0) << testing::PrintToString(reply);
    const std::vector<std::string> stored = Rows("SELECT id, note FROM tb_testdocumentdata ORDER BY id");
    ASSERT_EQ(stored, (std::vector<std::string>{"7|first note", "8|new note"}));
    EXPECT_EQ(Rows("SELECT data FROM tb_testdocuments WHERE id = 2"), std::vector<std::string>{"8"});
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1704, "8")), 1);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1902, "new note")), 1);
    // The deleted customer: the link stays, the record is empty.
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1703, "6")), 1);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(1602, "")), 1);
}

TEST_F(ObjectLoad, NoStoredPasswordHashReachesTheClient)
{
    const std::string admin = LoginAs("admin");
    const std::string stored = Rows("SELECT password FROM tb_users WHERE login = 'clerk'").at(0);
    ASSERT_FALSE(stored.empty());
    const std::string clerkId = Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0);
    for (const std::string& fields :
         {"objecttype=1&mode=0&id=" + clerkId, "objecttype=1&mode=0&listcount=2&id=1;" + clerkId,
          "objecttype=65535&type=16;1&mode=0&listcount=2&id=5;" + clerkId}) {
        SCOPED_TRACE(fields);
        const std::vector<std::string> reply = Load(admin, fields);
        ASSERT_EQ(ErrorCode(reply), 0);
        EXPECT_EQ(std::count(reply.begin(), reply.end(), Field(2, "clerk")), 1);
        EXPECT_GE(std::count(reply.begin(), reply.end(), Field(3, "")), 1);
        for (const std::string& line : reply) {
            EXPECT_EQ(line.find("pbkdf2"), std::string::npos) << line;
        }
    }
}

TEST_F(ObjectLoad, LoadingStampsTheAccessOfAnObjectWithHistory)
{
    const std::string admin = LoginAs("admin");
    const std::string adminId = Rows("SELECT id FROM tb_users WHERE login = 'admin'").at(0);
    // Without a history row nothing is written.
    Load(admin, "objecttype=16&id=5&mode=0");
    EXPECT_TRUE(Rows("SELECT * FROM tb_objectshistory").empty());

    Sql("INSERT INTO tb_objectshistory VALUES (NULL, 16, 5, 100, 200, 300, 11, 12, 13)");
    FClock.Advance(5);
    Load(admin, "objecttype=16&id=5&mode=0");
    // The stamp waits in the server's queue for its batch.
    ASSERT_TRUE(FServer->AccessStamps().Flush());
    EXPECT_EQ(FServer->AccessStamps().PendingCount(), 0u);
    EXPECT_EQ(Rows("SELECT objtype, objid, creation_time, modification_time, access_time, created_by, "
                   "modified_by, accessed_by FROM tb_objectshistory"),
              std::vector<std::string>{"16|5|100|200|" + std::to_string(FClock.Now()) + "|11|12|" + adminId});
}

TEST_F(ObjectLoad, HistoryOperationsKeepOneRowPerObject)
{
    const std::string admin = LoginAs("admin");
    const std::string adminId = Rows("SELECT id FROM tb_users WHERE login = 'admin'").at(0);
    const auto history = [&](int exaction, const std::string& id) {
        return Request(ActionForm(Protocol::ActionExtended) + "&exaction=" + std::to_string(exaction) +
                       "&objecttype=17&id=" + id + "&sessionid=" + admin);
    };
    const std::string created = std::to_string(FClock.Now());
    // Modifying or deleting the history of an object without one writes nothing.
    EXPECT_EQ(history(101, "1"), std::vector<std::string>{"0"});
    EXPECT_EQ(history(103, "1"), std::vector<std::string>{"0"});
    EXPECT_EQ(history(100, "1"), std::vector<std::string>{"1"});
    FClock.Advance(60);
    // A second creation keeps the first creation time.
    EXPECT_EQ(history(100, "1"), std::vector<std::string>{"1"});
    EXPECT_EQ(history(101, "1"), std::vector<std::string>{"1"});
    EXPECT_EQ(history(100, "2"), std::vector<std::string>{"2"});
    const std::vector<std::string> rows = Rows(
        "SELECT objid, creation_time, modification_time, created_by, modified_by FROM tb_objectshistory");
    const std::string modified = std::to_string(FClock.Now());
    EXPECT_EQ(rows.at(0), "1|" + created + "|" + modified + "|" + adminId + "|" + adminId);
    EXPECT_EQ(history(103, "1"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT objid FROM tb_objectshistory"), std::vector<std::string>{"2"});

    // With the switch off nothing is read or written.
    FObjectServer->SetObjectHistory(false);
    EXPECT_EQ(history(100, "3"), std::vector<std::string>{"0"});
    EXPECT_EQ(history(103, "2"), std::vector<std::string>{"2"});
    EXPECT_EQ(Rows("SELECT objid FROM tb_objectshistory"), std::vector<std::string>{"2"});
}

TEST_F(ObjectLoad, WithoutHistoryAReadOnlyLoadTakesNoWriteLock)
{
    FObjectServer->SetObjectHistory(false);
    const std::string admin = LoginAs("admin");
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open((FFolder / "kv.dat").c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Another writer holds the lock meanwhile, and the load does not wait for it.
    EXPECT_EQ(Load(admin, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    ASSERT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);

    // A tree that needs a repair is read again under the write lock.
    const std::vector<std::string> repaired = Load(admin, "objecttype=17&id=2&mode=0");
    EXPECT_EQ(std::count(repaired.begin(), repaired.end(), Field(1704, "8")), 1);
    EXPECT_EQ(Rows("SELECT data FROM tb_testdocuments WHERE id = 2"), std::vector<std::string>{"8"});
    EXPECT_EQ(AccessModes(repaired), "000");
}

TEST_F(ObjectLoad, AKeptReadOnlyReplyGoesWithTheNextCommit)
{
    const std::string admin = LoginAs("admin");
    const std::string clerk = LoginAs("clerk");
    ASSERT_EQ(Load(admin, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    // Another session gets the same reply.
    EXPECT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    // A mode that marks the records is another reply.
    EXPECT_EQ(AccessModes(Load(clerk, "objecttype=17&id=1&mode=3")), "11111");

    struct Case
    {
        const char* name;
        const char* sql;
        std::string expected; // a field of the reply after the change
    };
    const Case cases[] = {
        {"the document's own row", "UPDATE tb_testdocuments SET name = 'Renamed' WHERE id = 1",
         Field(1702, "Renamed")},
        {"a referenced customer", "UPDATE tb_testcustomers SET name = 'Acme II' WHERE id = 5",
         Field(1602, "Acme II")},
        {"a new list member", "INSERT INTO tb_testitems VALUES (10, 1, 17, 'third')", Field(2004, "third")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(c.sql);
        const std::vector<std::string> reply = Load(clerk, "objecttype=17&id=1&mode=0");
        EXPECT_EQ(std::count(reply.begin(), reply.end(), c.expected), 1);
    }
    // Other columns are another reply.
    const std::vector<std::string> columns = Load(clerk, "objecttype=17&id=1&mode=0&columns=1702");
    EXPECT_EQ(std::count(columns.begin(), columns.end(), Field(2004, "third")), 0);
    EXPECT_EQ(std::count(columns.begin(), columns.end(), Field(1702, "Renamed")), 1);
}

TEST_F(ObjectLoad, AKeptReplyOutlivesACommitToATableItDidNotRead)
{
    const std::string clerk = LoginAs("clerk");
    TSqliteConnection writer((FFolder / "kv.dat").string());
    writer.Execute("CREATE TABLE tb_unrelated (id integer primary key, name text)");
    ASSERT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    writer.Execute("INSERT INTO tb_unrelated (name) VALUES ('elsewhere')");
    {
        // Bookkeeping ends no kept reply: a rename hidden so lets the test see which reply it gets.
        const TSqliteConnection::TBookkeepingScope hidden(writer);
        writer.Execute("UPDATE tb_testdocuments SET name = 'Renamed' WHERE id = 1");
    }
    EXPECT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    // A commit to a table the reply was read from ends it.
    writer.Execute("UPDATE tb_testitems SET text = 'first' WHERE id = 3");
    const std::vector<std::string> fresh = Load(clerk, "objecttype=17&id=1&mode=0");
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), Field(1702, "Renamed")), 1);
}

TEST_F(ObjectLoad, AKeptReplyGoesWithACommitOfAnotherProgram)
{
    const std::string clerk = LoginAs("clerk");
    const std::filesystem::path database = FFolder / "kv.dat";
    struct Case
    {
        const char* name;
        std::function<void(const std::string& sql)> commit;
        std::string sql;
        std::string expected;
    };
    const Case cases[] = {
        {"python3 in its own process",
         [&](const std::string& sql) { ASSERT_EQ(CommitInAnotherProgram(database, sql), 0); },
         "UPDATE tb_testdocuments SET name = 'From python' WHERE id = 1", Field(1702, "From python")},
        {"a plain connection of this process",
         [&](const std::string& sql) {
             sqlite3* plain = nullptr;
             ASSERT_EQ(sqlite3_open(database.c_str(), &plain), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(plain, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(plain);
         },
         "UPDATE tb_testcustomers SET name = 'Plain' WHERE id = 5", Field(1602, "Plain")},
        {"a new list member from python3",
         [&](const std::string& sql) { ASSERT_EQ(CommitInAnotherProgram(database, sql), 0); },
         "INSERT INTO tb_testitems VALUES (10, 1, 17, 'third')", Field(2004, "third")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded twice, so that the second reply is a kept one.
        Load(clerk, "objecttype=17&id=1&mode=0");
        const std::vector<std::string> before = Load(clerk, "objecttype=17&id=1&mode=0");
        ASSERT_EQ(std::count(before.begin(), before.end(), c.expected), 0);
        c.commit(c.sql);
        for (int load = 0; load < 2; ++load) {
            const std::vector<std::string> after = Load(clerk, "objecttype=17&id=1&mode=0");
            EXPECT_EQ(std::count(after.begin(), after.end(), c.expected), 1);
        }
    }
}

TEST_F(ObjectLoad, AKeptReplyHoldsLittleMoreRoomThanItFills)
{
    const std::string clerk = LoginAs("clerk");
    Sql("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 3100) "
        "INSERT INTO tb_testitems SELECT i, 2, 17, 'item ' || i FROM n");
    // The first load after another program's commit is not kept.
    ASSERT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    // A large load of the type, whose size the next load of it reserves.
    ASSERT_GT(Load(clerk, "objecttype=17&id=2&mode=0").size(), 3000U);
    ASSERT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    // The key of a read-only load of type 17, id 1, without types, list or columns.
    const std::shared_ptr<const TPreparedReply> kept = FObjectServer->ObjectReplies().Find("2:171:10:0:0:");
    ASSERT_NE(kept, nullptr);
    EXPECT_LE(kept->Body.capacity(), kept->Body.size() + kept->Body.size() / 2);
}

TEST_F(ObjectLoad, AKeptReplyIsOnlyForWhoMayReadIt)
{
    const std::string admin = LoginAs("admin");
    const std::string clerk = LoginAs("clerk");
    ASSERT_EQ(ErrorCode(Load(admin, "objecttype=16&id=5&mode=0")), 0);
    ASSERT_EQ(ErrorCode(Load(admin, "objecttype=65535&type=17;16&id=1;5&mode=0&listcount=2")), 0);
    EXPECT_EQ(ErrorCode(Load(clerk, "objecttype=16&id=5&mode=0")), ERROR_NO_PRIVILEGES);
    EXPECT_EQ(ErrorCode(Load(clerk, "objecttype=65535&type=17;16&id=1;5&mode=0&listcount=2")),
              ERROR_NO_PRIVILEGES);
}

TEST_F(ObjectLoad, AKeptReplyStillStampsItsAccessAndCarriesTheRefreshBlock)
{
    const std::string admin = LoginAs("admin");
    const std::string clerk = LoginAs("clerk");
    const std::string clerkId = Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0);
    Sql("INSERT INTO tb_objectshistory VALUES (NULL, 17, 1, 100, 200, 300, 11, 12, 13)");
    ASSERT_EQ(Load(admin, "objecttype=17&id=1&mode=0"), DocumentOne("0"));

    // Bookkeeping of the sessions leaves the kept reply, so the clerk gets it; its refresh flag, set
    // meanwhile, still adds the meta block (the digest is checked with every reply).
    {
        TSqliteConnection connection((FFolder / "kv.dat").string());
        const TSqliteConnection::TBookkeepingScope bookkeeping(connection);
        connection.Execute("UPDATE tb_sessions SET updatedicts = 1 WHERE sessionid = '" + clerk + "'");
    }
    FClock.Advance(5);
    std::vector<std::string> expected = DocumentOne("0");
    expected.insert(expected.end(),
                    {"<meta>", "<updatedicts></updatedicts>", "<updatelists></updatelists>", "</meta>"});
    EXPECT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), expected);
    EXPECT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));

    ASSERT_TRUE(FServer->AccessStamps().Flush());
    EXPECT_EQ(Rows("SELECT access_time, accessed_by FROM tb_objectshistory"),
              std::vector<std::string>{std::to_string(FClock.Now()) + "|" + clerkId});
    // The history itself is never kept: its access times are bookkeeping.
    const std::string historyId = Rows("SELECT id FROM tb_objectshistory").at(0);
    const auto accessTime = [&] {
        for (const std::string& line : Load(admin, "objecttype=2&mode=0&id=" + historyId)) {
            if (line.starts_with("<fld column=\"26\"")) {
                return line;
            }
        }
        return std::string();
    };
    const std::string before = accessTime();
    ASSERT_FALSE(before.empty());
    FClock.Advance(5);
    Load(admin, "objecttype=17&id=1&mode=0");
    ASSERT_TRUE(FServer->AccessStamps().Flush());
    EXPECT_NE(accessTime(), before);
}

TEST_F(ObjectLoad, TheRefreshFlagReadInTheLoadsSnapshotIsClearedForGood)
{
    const std::string clerk = LoginAs("clerk");
    ASSERT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
    {
        TSqliteConnection connection((FFolder / "kv.dat").string());
        const TSqliteConnection::TBookkeepingScope bookkeeping(connection);
        connection.Execute("UPDATE tb_sessions SET updatedicts = 1 WHERE sessionid = '" + clerk + "'");
    }
    // In the same second nothing touches the session: the load reads its session, its tree and the
    // flag in one snapshot, and clearing the flag must not go with that snapshot's rollback.
    std::vector<std::string> expected = DocumentOne("0");
    expected.insert(expected.end(),
                    {"<meta>", "<updatedicts></updatedicts>", "<updatelists></updatelists>", "</meta>"});
    EXPECT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), expected);
    EXPECT_EQ(Rows("SELECT updatedicts FROM tb_sessions WHERE sessionid = '" + clerk + "'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(Load(clerk, "objecttype=17&id=1&mode=0"), DocumentOne("0"));
}
