// Edit locks over HTTP: how long a lock counts, its release by unlock (ActionUnlockObjects), logout
// and the termination of a session (ActionTerminateSession), and the lock and existence queries
// (actions 10 and 11).
#include "testsupport/server/ObjectServerSupport.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"

using namespace ServerTest;

namespace {

class ObjectLocks : public ObjectServerFixture
{
protected:
    void SetUp() override
    {
        ObjectServerFixture::SetUp();
        FAdmin = LoginAs("admin");
        FClerk = LoginAs("clerk");
    }

    // Action 6 for editing (mode 1) of document 1; the error code, 0 when it was read.
    int Edit(const std::string& session, const std::string& fields = "objecttype=17&id=1")
    {
        return ErrorCode(Load(session, fields + "&mode=1"));
    }

    std::string Ask(int action, const std::string& session, const std::string& fields)
    {
        const std::vector<std::string> reply =
            Request("action=" + std::to_string(action) + "&sessionid=" + session + "&" + fields);
        return reply.size() == 1 ? reply[0] : "error " + std::to_string(ErrorCode(reply));
    }

    std::string FAdmin;
    std::string FClerk;
};

} // namespace

TEST_F(ObjectLocks, ALockCountsWhileItsSessionIsInUse)
{
    ASSERT_EQ(Edit(FAdmin), 0);
    // The editor keeps working long past the time-out counted from the lock (and so does the clerk).
    for (int i = 0; i < 3; ++i) {
        FClock.Advance(500);
        ASSERT_EQ(ErrorCode(Touch(FAdmin)), 0);
        ASSERT_EQ(ErrorCode(Touch(FClerk)), 0);
    }
    FClock.Advance(600);
    EXPECT_EQ(Edit(FClerk), ERROR_OBJECT_IN_USE);
    EXPECT_EQ(Ask(Protocol::ActionIsObjectLocked, FClerk, "objecttype=17&id=1"), "YES");
    // 601 seconds after the editor's last request the session and its locks have lapsed.
    FClock.Advance(1);
    EXPECT_EQ(Ask(Protocol::ActionIsObjectLocked, FClerk, "objecttype=17&id=1"), "NO");
    EXPECT_EQ(Edit(FClerk), 0);
    EXPECT_EQ(Locks(FClerk).size(), 5U);
    // The rows of the lapsed lock are still there, but count for nobody.
    EXPECT_EQ(Locks(FAdmin).size(), 5U);
}

TEST_F(ObjectLocks, WithATimeOutOfZeroLocksNeverLapse)
{
    Sql("INSERT INTO tb_settings VALUES (1, 0)");
    ASSERT_EQ(Edit(FAdmin), 0);
    FClock.Advance(10'000'000);
    EXPECT_EQ(Edit(FClerk), ERROR_OBJECT_IN_USE);
}

TEST_F(ObjectLocks, ALockOfAnEndedSessionCountsForNobody)
{
    ASSERT_EQ(Edit(FAdmin), 0);
    Sql("DELETE FROM tb_sessions WHERE sessionid = '" + FAdmin + "'");
    EXPECT_EQ(Edit(FClerk), 0);
}

TEST_F(ObjectLocks, UnlockReleasesOnlyThisSessionsLocks)
{
    ASSERT_EQ(Edit(FAdmin), 0);
    ASSERT_EQ(Edit(FClerk, "objecttype=17&id=2"), 0);
    const std::vector<std::string> clerkLocks = Locks(FClerk);

    struct Case
    {
        const char* fields;
        std::string reply;
        std::size_t adminLocks; // left afterwards
    };
    const Case cases[] = {
        {"id=1", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST), 5},
        {"objecttype=77&id=1", "error " + std::to_string(Protocol::ERROR_UNKNOWN_OBJECT_TYPE), 5},
        {"objecttype=65535&id=1", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST), 5},
        {"objecttype=65535&type=17&id=1;5", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST), 5},
        // Nothing to unlock: no transaction, no change.
        {"objecttype=17&id=", "OK", 5},
        {"objecttype=17&id=99", "OK", 5},
        // The clerk's document: the admin holds no lock there.
        {"objecttype=17&id=2", "OK", 5},
        // Only the customer and the data record of the tree (each with its own tree).
        {"objecttype=65535&type=16;19&id=5;7", "OK", 3},
        {"objecttype=17&id=1", "OK", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Ask(Protocol::ActionUnlockObjects, FAdmin, c.fields), c.reply);
        EXPECT_EQ(Locks(FAdmin).size(), c.adminLocks);
        EXPECT_EQ(Locks(FClerk), clerkLocks);
    }
}

TEST_F(ObjectLocks, LockQuery)
{
    // An item locked by another session locks the whole document for the asker.
    Sql("INSERT INTO tb_objects VALUES (NULL, 20, 4, '" + FAdmin + "', 0)");
    struct Case
    {
        const char* session; // "admin" or "clerk"
        const char* fields;
        std::string reply;
    };
    const Case cases[] = {
        {"clerk", "objecttype=17&id=1", "YES"},
        {"clerk", "objecttype=20&id=4", "YES"},
        {"clerk", "objecttype=20&id=3", "NO"},
        {"clerk", "objecttype=17&id=2", "NO"},
        {"clerk", "objecttype=17&id=99", "NO"},
        // The asker's own locks do not count.
        {"admin", "objecttype=17&id=1", "NO"},
        {"clerk", "objecttype=77&id=1", "error " + std::to_string(Protocol::ERROR_UNKNOWN_OBJECT_TYPE)},
        {"clerk", "objecttype=17", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST)},
        {"clerk", "id=1", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.session) + " " + c.fields);
        EXPECT_EQ(Ask(Protocol::ActionIsObjectLocked, std::string(c.session) == "admin" ? FAdmin : FClerk,
                      c.fields),
                  c.reply);
    }
}

TEST_F(ObjectLocks, ExistenceQuery)
{
    struct Case
    {
        const char* fields;
        std::string reply;
    };
    const Case cases[] = {
        {"objecttype=17&id=2", "YES"},
        {"objecttype=17&id=5", "NO"},
        {"objecttype=16&id=5", "YES"},
        // Only the main record is looked for: document 2's data record is missing.
        {"objecttype=19&id=0", "NO"},
        {"objecttype=77&id=1", "error " + std::to_string(Protocol::ERROR_UNKNOWN_OBJECT_TYPE)},
        {"objecttype=17", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Ask(Protocol::ActionObjectExists, FClerk, c.fields), c.reply);
    }
    Sql("DROP TABLE tb_testcustomers");
    EXPECT_EQ(Ask(Protocol::ActionObjectExists, FClerk, "objecttype=16&id=5"),
              "error " + std::to_string(Protocol::ERROR_DBQUERY_FAILED));
}

TEST_F(ObjectLocks, LogoutReleasesTheSessionsLocks)
{
    ASSERT_EQ(Edit(FAdmin), 0);
    EXPECT_EQ(Ask(Protocol::ActionLogout, FAdmin, ""), "OK");
    EXPECT_TRUE(Locks(FAdmin).empty());
    EXPECT_EQ(Ask(Protocol::ActionIsObjectLocked, FClerk, "objecttype=17&id=1"), "NO");
    EXPECT_EQ(Edit(FClerk), 0);
}

TEST_F(ObjectLocks, AnAdministratorEndsAnotherUsersSession)
{
    ASSERT_EQ(Edit(FClerk), 0);
    const std::string clerkRow = Rows("SELECT id FROM tb_sessions WHERE sessionid = '" + FClerk + "'").at(0);
    const std::string clerkId = Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0);
    const std::string otherAdmin = LoginAs("admin");
    const std::string ownRow =
        Rows("SELECT id FROM tb_sessions WHERE sessionid = '" + otherAdmin + "'").at(0);

    struct Case
    {
        std::string session;
        std::string fields;
        std::string reply;
    };
    const Case refused[] = {
        {FAdmin, "", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST)},
        {FClerk, "id=" + ownRow, "error " + std::to_string(Protocol::ERROR_NO_PRIVILEGES)},
        {FAdmin, "id=999", "error " + std::to_string(Protocol::ERROR_SESSION_DOES_NOT_EXIST)},
        // Not even another session of the administrator's own account.
        {FAdmin, "id=" + ownRow, "error " + std::to_string(Protocol::ERROR_SELF_ADMIN_LOGOUT)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Ask(Protocol::ActionTerminateSession, c.session, c.fields), c.reply);
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"3"});
    EXPECT_EQ(SessionFileCount(), 3u);
    const std::size_t events = Rows("SELECT * FROM tb_history").size();

    EXPECT_EQ(Ask(Protocol::ActionTerminateSession, FAdmin, "id=" + clerkRow), "OK");
    EXPECT_TRUE(Rows("SELECT * FROM tb_sessions WHERE id = " + clerkRow).empty());
    EXPECT_FALSE(std::filesystem::exists(SessionFile(FClerk)));
    EXPECT_EQ(SessionFileCount(), 2u);
    EXPECT_TRUE(Locks(FClerk).empty());
    const std::vector<std::string> history = Rows("SELECT event, user, ip FROM tb_history ORDER BY id");
    ASSERT_EQ(history.size(), events + 1);
    EXPECT_EQ(history.back(), "2|" + clerkId + "|127.0.0.1");
    // The ended session finds itself logged out.
    EXPECT_EQ(ErrorCode(Touch(FClerk)), ERROR_USER_NOT_LOGGED);
    EXPECT_EQ(Edit(FAdmin), 0);
}

TEST_F(ObjectLocks, SavingWithDismissReleasesTheTreesLocks)
{
    // Loads document 1 for editing and saves it back with a new note, as a client does (the object
    // XML in Base64, then URL-encoded); the error code of the save.
    const auto edit = [&](const std::string& note, const std::string& extra) {
        std::string xml;
        for (const std::string& line : Load(FAdmin, "objecttype=17&id=1&mode=1")) {
            const bool isNote = line.starts_with(R"(<fld column="1902" )");
            xml += (isNote ? R"(<fld column="1902" value=")" + note + R"(" />)" : line) + "\r\n";
        }
        return ErrorCode(Request(
            ActionForm(Protocol::ActionUpdateObject) + "&sessionid=" + FAdmin + "&objecttype=17&objectxml=" +
            Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)) + extra));
    };
    const auto storedNote = [&] { return Rows("SELECT note FROM tb_testdocumentdata WHERE id = 7").at(0); };
    // A save without "dismiss" goes on editing: the locks stay.
    ASSERT_EQ(edit("saved", ""), 0);
    EXPECT_EQ(storedNote(), "saved");
    EXPECT_EQ(Edit(FClerk), ERROR_OBJECT_IN_USE);

    ASSERT_EQ(edit("saved again", "&dismiss=1"), 0);
    EXPECT_EQ(storedNote(), "saved again");
    EXPECT_TRUE(Locks(FAdmin).empty());
    EXPECT_EQ(Edit(FClerk), 0);
}
