#include "testsupport/server/LoginServerSupport.h"

#include "server/framework/db/SqliteConnection.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/sessions/LoginRows.h"
#include "shared/protocol/Errors.h"

#include <algorithm>

using namespace ServerTest;

namespace {

class LoginRows : public LoginServerFixture
{
protected:
    // The rows of a login of clerk whose password was checked as it is stored now.
    TLoginRows ClerkRows() const
    {
        TLoginRows rows;
        rows.Login = "clerk";
        rows.CheckedPassword = Rows("SELECT password FROM tb_users WHERE login = 'clerk'").at(0);
        rows.UserId = std::stoll(Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0));
        rows.SessionId = "VELMOSESSID_0123456789abcdefghijklmnopqrstuv";
        rows.Address = "127.0.0.9";
        rows.Now = 1'700'000'100;
        return rows;
    }

    // What the transaction of the connection sees.
    static std::string Count(TSqliteConnection& connection, const std::string& sql)
    {
        const TSqliteStatement statement = connection.Prepare(sql);
        return sqlite3_step(statement.get()) == SQLITE_ROW
                   ? reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0))
                   : "<none>";
    }
};

} // namespace

TEST_F(LoginRows, AreWrittenOnlyForTheUserWhosePasswordWasChecked)
{
    const struct
    {
        const char* what;
        // Made after the check, before the rows.
        const char* change;
        int refusal;
    } cases[] = {
        {"unchanged", "", 0},
        {"password changed", "UPDATE tb_users SET password = 'other' WHERE login = 'clerk'", Protocol::ERROR_AUTH_FAILED},
        {"deactivated", "UPDATE tb_users SET active = 0 WHERE login = 'clerk'", Protocol::ERROR_AUTH_FAILED},
        {"removed and made anew", "UPDATE tb_users SET id = id + 100 WHERE login = 'clerk'", Protocol::ERROR_AUTH_FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TLoginRows rows = ClerkRows();
        TSqliteConnection connection((FFolder / "kv.dat").string());
        TTransaction transaction(connection);
        if (*c.change != '\0') {
            connection.Execute(c.change);
        }
        std::vector<std::string> ended;
        EXPECT_EQ(WriteLoginRows(connection, rows, ended), c.refusal);
        EXPECT_TRUE(ended.empty());
        const std::string written = c.refusal == 0 ? "1" : "0";
        EXPECT_EQ(Count(connection, "SELECT COUNT(*) FROM tb_sessions WHERE sessionid = '" + rows.SessionId +
                                        "' AND user = " + std::to_string(rows.UserId) + " AND lastaccess = 1700000100"),
                  written);
        EXPECT_EQ(Count(connection, "SELECT COUNT(*) FROM tb_history WHERE event = 1 AND ip = '127.0.0.9' AND user = " +
                                        std::to_string(rows.UserId)),
                  written);
        transaction.Rollback();
    }
}

TEST_F(LoginRows, NameTheSessionsWhoseRowsTheyEnded)
{
    const std::string live = "VELMOSESSID_live0000000000000000000000000000";
    const std::string old = "VELMOSESSID_old00000000000000000000000000000";
    const std::string others = "VELMOSESSID_admin000000000000000000000000000";
    const struct
    {
        const char* what;
        std::int32_t policy;
        // Clerk's sessions before the login: last used 10 s ago, and long timed out.
        bool withLive;
        int refusal;
        std::vector<std::string> ended;
    } cases[] = {
        {"second logins allowed", 0, true, 0, {}},
        {"second logins refused", 2, true, Protocol::ERROR_ALREADY_LOGGED, {}},
        {"other logins ended", 3, true, 0, {live, old}},
        {"other logins ended, none live", 3, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TLoginRows rows = ClerkRows();
        rows.SessionPolicy = c.policy;
        rows.OldestLiveAccess = rows.Now - 600;
        const std::string clerk = std::to_string(rows.UserId);
        TSqliteConnection connection((FFolder / "kv.dat").string());
        TTransaction transaction(connection);
        connection.Execute("INSERT INTO tb_sessions (user, sessionid, lastaccess, updatedicts) VALUES (" + clerk +
                           ", '" + old + "', 100, 0), (" + clerk + " + 1, '" + others + "', " +
                           std::to_string(rows.Now) + ", 0)");
        if (c.withLive) {
            connection.Execute("INSERT INTO tb_sessions (user, sessionid, lastaccess, updatedicts) VALUES (" + clerk +
                               ", '" + live + "', " + std::to_string(rows.Now - 10) + ", 0)");
        }
        // What an earlier try left is not taken for this one's.
        std::vector<std::string> ended{"VELMOSESSID_stale000000000000000000000000000"};
        EXPECT_EQ(WriteLoginRows(connection, rows, ended), c.refusal);
        std::sort(ended.begin(), ended.end());
        EXPECT_EQ(ended, c.ended);
        const std::string kept = std::to_string((c.withLive ? 3 : 2) - static_cast<int>(c.ended.size()) +
                                                (c.refusal == 0 ? 1 : 0));
        EXPECT_EQ(Count(connection, "SELECT COUNT(*) FROM tb_sessions"), kept);
        EXPECT_EQ(Count(connection, "SELECT COUNT(*) FROM tb_sessions WHERE sessionid = '" + others + "'"), "1");
        transaction.Rollback();
    }
}
