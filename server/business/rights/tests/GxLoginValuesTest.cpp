/*
 * Checks how one tb_users row becomes login reply lines and session variables, against an SQLite
 * database made in the test folder. Each case inserts a user, reads the row back through a select
 * and hands it to AddLoginReplyLines and then AddLoginSessionValues. A separate test compares the
 * column names used here with SystemUserColumns, because the table is written out by hand.
 */
#include "server/business/rights/GxLoginValues.h"

#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/http/PostArray.h"
#include "server/framework/sessions/VelmoServerSession.h"
#include "shared/datamodel/system/SystemUser.h"
#include "testsupport/files/DatabaseTestFolder.h"

#include <string>
#include <vector>

namespace {

class GxLoginValuesTest : public DatabaseTestFolder
{
protected:
    void SetUp() override
    {
        DatabaseTestFolder::SetUp();
        FConnection = std::make_unique<Velmoserver::TSqliteConnection>(DatabasePath());
        FConnection->Execute("CREATE TABLE tb_users (id INTEGER PRIMARY KEY, login VARCHAR, actions INTEGER, "
                             "departments INTEGER, custom_settings_scope INTEGER, custom_settings TEXT, "
                             "provide_objects_history SMALLINT, customer_assistant INTEGER)");
    }

    // The login query's row of the user.
    const Velmoserver::TSQLiteSelectRow& UserRow(const std::string& login)
    {
        // The query is kept in a member because the returned row is a reference that must outlive
        // this call. A further call replaces the query, so a row from an earlier call must not be
        // used after it.
        FQuery = std::make_unique<Velmoserver::TSQLiteSelectQuery>(FConnection->Handle());
        FQuery->SetSql("SELECT * FROM tb_users WHERE login = ?1");
        FQuery->SetParams({login});
        EXPECT_TRUE(FQuery->Execute(Velmoserver::TOnFailure::Quiet));
        return FQuery->GetRow(0);
    }

    // Declared before FQuery, so it is destroyed after it: the query works on this connection's
    // handle.
    std::unique_ptr<Velmoserver::TSqliteConnection> FConnection;
    std::unique_ptr<Velmoserver::TSQLiteSelectQuery> FQuery;
};

// Without this check a renamed user column would go unnoticed, as the other test builds its own
// table.
TEST_F(GxLoginValuesTest, TheColumnsAreThoseOfTheBusinessUser)
{
    for (const char* name :
         {"actions", "departments", "custom_settings_scope", "provide_objects_history", "customer_assistant"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::ranges::any_of(Gxdataspace::SystemUserColumns,
                                        [name](const Gxdataspace::TColumn& column) { return column.name == name; }));
    }
}

struct TLoginCase
{
    // SQL literals for the six columns after login, in the INSERT's order. They are spliced in as
    // text, so a case can hold NULL or a quoted string.
    const char* values;
    std::vector<std::string> lines;
    std::string sessionValue;
};

TEST_F(GxLoginValuesTest, FiveReplyLinesAfterTheFrameworksInTheirOrder)
{
    // NULL gives an empty text for the first three lines but 0 for the last two. The text '2 OR 1'
    // stays text in SQLite's INTEGER column and is passed on unchanged, while 'yes' as the history
    // flag counts as 0. 4294967295 must not come out negative or cut.
    const TLoginCase cases[] = {
        {"2, 62, 7999, NULL, 1, 12",
         {"actions=2", "departments=62", "settingsscope=7999", "provideobjectshistory=1", "customerassistant=12"},
         "1"},
        {"1, 63, 0, NULL, 0, 0",
         {"actions=1", "departments=63", "settingsscope=0", "provideobjectshistory=0", "customerassistant=0"},
         "0"},
        {"NULL, NULL, NULL, NULL, NULL, NULL",
         {"actions=", "departments=", "settingsscope=", "provideobjectshistory=0", "customerassistant=0"},
         "0"},
        {"'2 OR 1', 4294967295, 5, NULL, 'yes', 4294967295",
         {"actions=2 OR 1", "departments=4294967295", "settingsscope=5", "provideobjectshistory=0",
          "customerassistant=4294967295"},
         "0"},
    };
    const std::filesystem::path sessions = FFolder / "Sessions";
    int user = 0;
    for (const TLoginCase& c : cases) {
        SCOPED_TRACE(c.values);
        // Rows of earlier cases stay in the table, so each case needs its own login for row 0 to
        // be its own.
        const std::string login = "user" + std::to_string(++user);
        FConnection->Execute("INSERT INTO tb_users (login, actions, departments, custom_settings_scope, "
                             "custom_settings, provide_objects_history, customer_assistant) VALUES ('" +
                             login + "', " + c.values + ")");
        const Velmoserver::TSQLiteSelectRow& row = UserRow(login);

        // Two lines put in beforehand show that the call appends and leaves existing lines alone.
        std::vector<std::string> lines = {"id=1", "sessionid=x"};
        Gxserver::AddLoginReplyLines(lines, row);
        std::vector<std::string> expected = {"id=1", "sessionid=x"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, expected);

        Velmoserver::TPostArray fields;
        Velmoserver::TVelmoServerSession session(fields, sessions);
        Gxserver::AddLoginSessionValues(session, row);
        EXPECT_EQ(session.GetVariable("provideobjectshistory"), c.sessionValue);
        // The count shows that none of the other four values gets into the session.
        EXPECT_EQ(session.GetVariableCount(), 1u);
    }
}

} // namespace
