#include "testsupport/server/LoginServerSupport.h"

#include "server/framework/db/SqliteConnection.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/sessions/LoginRows.h"
#include "shared/protocol/Errors.h"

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
        EXPECT_EQ(WriteLoginRows(connection, rows), c.refusal);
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
