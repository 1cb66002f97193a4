// The change of one's own password on a live session (as the client sends an expired password's
// change), that no dump of a request keeps a password, and the first administrator's password,
// which expires with the new database.
#include "KvServerClient.h"
#include "KvServerRun.h"
#include "shared/protocol/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace KvServerTest;

namespace {

class KvServerPasswordChange : public KvServerRun
{
protected:
    std::vector<std::string> Change(const std::string& session, const std::string& current,
                                    const std::string& first, const std::string& second) const
    {
        return Lines(Ask(FPort, TestSupport::ActionForm(Protocol::ActionNoReply18) + "&sessionid=" + session +
                                    "&password=" + current + "&password1=" + first + "&password2=" + second +
                                    "&clientlang=en")
                         .Body);
    }

    // A change's reply to the administrator: the settings key comes with it, since a login whose
    // password has expired carries none.
    std::vector<std::string> Changed() const
    {
        std::string key = ReadFile(Data() / "settings.key");
        key.pop_back();
        return {"OK", "settingskey=" + key};
    }

    // The reply of an action of the session in Polish.
    std::vector<std::string> Action(const std::string& session, const std::string& form) const
    {
        return Lines(Ask(FPort, form + "&sessionid=" + session + "&clientlang=pl").Body);
    }

    void StartWithAdministrator(const std::string& password)
    {
        Settings("[ADMINISTRATOR]\nInitialPassword=" + password + "\n");
        Start();
        const std::optional<int> port = WaitUntilUp();
        ASSERT_TRUE(port) << ServiceLog() << StandardError();
        FPort = *port;
    }

    int FPort = 0;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// Before, the change answered an empty body and changed nothing, and the dumps of failed changes
// kept both new passwords in clear.
TEST_F(KvServerPasswordChange, TheCurrentPasswordIsCheckedAndNoDumpKeepsAPassword)
{
    StartWithAdministrator("Start1234");
    std::string session = SessionOf(LogIn(FPort, "admin", "Start1234"));
    ASSERT_FALSE(session.empty());
    struct Case
    {
        const char* name;
        std::string current, first, second;
        std::string code; // "" for OK
        std::string password; // the one that logs in afterwards
    };
    const Case cases[] = {
        {"a wrong current password", "Wrong1234", "Secret9876", "Secret9876", "3", "Start1234"},
        {"new passwords that differ", "Start1234", "Secret9876", "Secret9875", "41", "Start1234"},
        {"an empty new password", "Start1234", "", "", "42", "Start1234"},
        {"a new password too weak", "Start1234", "short", "short", "30", "Start1234"},
        {"a sound change", "Start1234", "Secret9876", "Secret9876", "", "Secret9876"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::string> reply = Change(session, test.current, test.first, test.second);
        if (test.code.empty()) {
            EXPECT_EQ(reply, Changed());
        } else {
            ASSERT_EQ(reply.size(), 3u);
            EXPECT_EQ(reply[0], "FAIL");
            EXPECT_EQ(reply[1], test.code);
        }
        // A login ends the admin's other sessions: the next change goes on this one.
        session = SessionOf(LogIn(FPort, "admin", test.password));
        ASSERT_FALSE(session.empty());
    }
    EXPECT_TRUE(SessionOf(LogIn(FPort, "admin", "Start1234")).empty()) << "the former password";

    const std::filesystem::path dumps = Data() / "Logs" / "Dumps" / "Requests";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dumps)) {
        const std::string dump = ReadFile(entry.path());
        ++seen;
        for (const char* secret : {"Start1234", "Wrong1234", "Secret9876", "Secret9875", "short"}) {
            EXPECT_EQ(dump.find(secret), std::string::npos) << entry.path() << " holds " << secret;
        }
    }
    EXPECT_GE(seen, 4) << "the failed changes were dumped";
    EXPECT_EQ(Stop(), 0);
}

// Before, the initial password of kvserver.ini stayed valid for good and the login never asked for
// another one.
TEST_F(KvServerPasswordChange, TheFirstLoginOfANewDatabaseOpensNothingButThePasswordChange)
{
    StartWithAdministrator("Start1234");
    const std::vector<std::string> login = LogIn(FPort, "admin", "Start1234");
    EXPECT_TRUE(HasLine(login, "password_expired=1")) << "the initial password has expired";
    EXPECT_FALSE(HasLine(login, Changed()[1])) << "no settings key before the password is changed";
    const std::string session = SessionOf(login);
    ASSERT_FALSE(session.empty());

    const std::vector<std::string> refused{"FAIL", std::to_string(Protocol::ERROR_USER_PASSWORD_EXPIRED),
                                           "Hasło wygasło."};
    for (const std::string& form :
         {TestSupport::ActionForm(Protocol::ActionDbAliases), TestSupport::ActionForm(Protocol::ActionSelectQuery),
          TestSupport::ActionForm(Protocol::ActionLoadObject) + "&objtype=1&id=1",
          TestSupport::ActionForm(Protocol::ActionTerminateSession) + "&id=1",
          TestSupport::ActionForm(Protocol::ActionExtended) +
              TestSupport::ExactionField(Protocol::TExtendedAction::GetVatRegisterEntries)}) {
        EXPECT_EQ(Action(session, form), refused) << form;
    }
    EXPECT_EQ(Change(session, "Start1234", "Secret9876", "Secret9876"), Changed());
    EXPECT_EQ(QueryText(Database(), "SELECT password_expiration FROM tb_users WHERE login = 'admin'"),
              "-2209161600")
        << "the changed password never expires";
    EXPECT_NE(Action(session, TestSupport::ActionForm(Protocol::ActionDbAliases)).front(), "FAIL")
        << "the session works once the password changed";

    const std::vector<std::string> next = LogIn(FPort, "admin", "Secret9876");
    EXPECT_TRUE(HasLine(next, "password_expired=0"));
    EXPECT_TRUE(HasLine(next, Changed()[1]));
    EXPECT_EQ(Action(SessionOf(next), TestSupport::ActionForm(Protocol::ActionLogout)), std::vector<std::string>{"OK"});
    EXPECT_EQ(Stop(), 0);
}

// An expiry is one that has come: the empty date and no value mean never.
TEST_F(KvServerPasswordChange, ThePasswordExpiresWhenItsExpiryIsSetAndHasCome)
{
    StartWithAdministrator("Start1234");
    struct Case
    {
        const char* expiration; // SQL
        const char* expired;
    };
    const Case cases[] = {
        {"NULL", "password_expired=0"},
        {"-2209161600", "password_expired=0"},
        {"-2209161601", "password_expired=0"},
        {"strftime('%s', 'now', 'localtime') + 3600", "password_expired=0"},
        {"strftime('%s', 'now', 'localtime') - 1", "password_expired=1"},
        {"0", "password_expired=1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expiration);
        ASSERT_EQ(RunSql(Database(), std::string("UPDATE tb_users SET password_expiration = ") + test.expiration +
                                         " WHERE login = 'admin'"),
                  "");
        const std::vector<std::string> login = LogIn(FPort, "admin", "Start1234");
        EXPECT_TRUE(HasLine(login, test.expired));
        const std::vector<std::string> aliases =
            Action(SessionOf(login), TestSupport::ActionForm(Protocol::ActionDbAliases));
        ASSERT_FALSE(aliases.empty());
        EXPECT_EQ(aliases.front() == "FAIL", std::string(test.expired).ends_with("1"));
    }
    EXPECT_EQ(Stop(), 0);
}
