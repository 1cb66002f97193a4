#include "client/connection/requests/ConnectError.h"
#include "shared/protocol/Errors.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/LoginServerSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;
using Network::TDatabaseClient;

namespace {

class LoginSession : public TConnected<ServerTest::LoginServerFixture>
{
protected:
    // A request that needs a live session: the test server's extended action 1 answers the login.
    std::string Touch(TDatabaseClient& connection)
    {
        Datacore::TRequest request;
        request.AddValue("action", std::to_string(Protocol::ActionExtended));
        request.AddValue("exaction", "1");
        return connection.ExecuteText(&request);
    }

    std::string SessionNumber(const TDatabaseClient& connection) const
    {
        return Rows("SELECT id FROM tb_sessions WHERE sessionid = '" + connection.SessionId() + "'").at(0);
    }
};

} // namespace

TEST_F(LoginSession, LogsInThroughThePromptAndKeepsTheUsersData)
{
    int loggedIn = 0;
    client.SetOnLoggedIn([&](TDatabaseClient&) { ++loggedIn; });
    LogIn("clerk");
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions WHERE sessionid = '" + client.SessionId() + "'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(std::to_string(client.UserId()), Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0));
    EXPECT_EQ(client.UserLogin(), "clerk");
    EXPECT_EQ(client.UserName(), "Name of clerk");
    EXPECT_EQ(client.UserSignature(), "SIGclerk");
    EXPECT_EQ(client.Privileges(), 2);
    EXPECT_FALSE(client.PasswordExpired());
    EXPECT_EQ(client.HostName(), "127.0.0.1");
    EXPECT_EQ(loggedIn, 1);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].ServerPath, "127.0.0.1");
    EXPECT_EQ(prompt.shown[0].ServerPort, FServer->ListeningPort());
    EXPECT_TRUE(prompt.shown[0].UserLogin.empty());
    EXPECT_EQ(prompt.remembered,
              (std::vector<std::tuple<std::string, std::int32_t, bool>>{{"127.0.0.1", FServer->ListeningPort(), false}}));
    EXPECT_EQ(Touch(client), "login=clerk");
}

TEST_F(LoginSession, AWrongPasswordIsTheServersErrorAndLogsNobodyIn)
{
    prompt.logins.push_back({"clerk", "wrong"});
    try {
        client.Login(false);
        FAIL() << "logged in";
    } catch (const Datacore::EDatabaseError& error) {
        EXPECT_EQ(error.Code(), Protocol::ERROR_AUTH_FAILED);
    }
    EXPECT_EQ(client.LastErrorCode(), Protocol::ERROR_AUTH_FAILED);
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_TRUE(prompt.remembered.empty());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});
}

TEST_F(LoginSession, ACancelledOrMissingPromptEndsTheLogin)
{
    EXPECT_THROW(client.Login(false), Network::ELoginCancelled);
    EXPECT_EQ(prompt.shown.size(), 1u);
    client.SetLoginPrompt(nullptr);
    EXPECT_THROW(client.Login(true), Network::ELoginCancelled);
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(LoginSession, ASecondSessionOfAUserIsAskedAboutAsThePolicySays)
{
    struct TCase
    {
        std::int32_t policy;
        const char* question;
        // The server itself refuses a second login under policy 2.
        bool refused;
    };
    const TCase cases[] = {
        {0, nullptr, false},
        {1, "Użytkownik boss jest już zalogowany; czy na pewno chcesz otworzyć kolejną sesję tego użytkownika?",
         false},
        {2, nullptr, true},
        // Last: it ends the other sessions of the user.
        {3,
         "Użytkownik boss jest już zalogowany. Ponowne zalogowanie spowoduje usunięcie istniejących sesji tego "
         "użytkownika. Na pewno kontynuować?",
         false},
    };
    TDatabaseClient other;
    PointAtServer(other);
    other.Connect(Credentials("boss"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.policy);
        FLoginServer->SetSessionPolicy(c.policy);
        TDatabaseClient connection;
        PointAtServer(connection);
        ConnectionTest::TScriptedLoginPrompt asked;
        connection.SetLoginPrompt(&asked);
        asked.logins = {{"boss", "bossPass1"}, {"boss", "bossPass1"}};
        asked.answers = {false, true};
        if (c.refused) {
            EXPECT_THROW(connection.Login(true), Datacore::EDatabaseError);
            EXPECT_EQ(connection.LastErrorCode(), Protocol::ERROR_ALREADY_LOGGED);
        } else {
            connection.Login(true);
        }
        EXPECT_EQ(connection.IsLoggedIn(), !c.refused);
        if (c.question) {
            EXPECT_EQ(asked.questions, (std::vector<std::string>{c.question, c.question}));
            EXPECT_EQ(asked.shown.size(), 2u);
        } else {
            EXPECT_TRUE(asked.questions.empty());
            EXPECT_EQ(asked.shown.size(), 1u);
        }
        if (connection.IsLoggedIn())
            connection.Logout();
    }
    EXPECT_THROW(Touch(other), Datacore::EDatabaseError);
}

TEST_F(LoginSession, ALoginWithoutTheQuestionSendsNoStatusRequest)
{
    FLoginServer->SetSessionPolicy(1);
    TDatabaseClient other;
    PointAtServer(other);
    other.Connect(Credentials("boss"));
    LogIn("boss");
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_TRUE(client.IsLoggedIn());
}

TEST_F(LoginSession, ATimedOutSessionLogsInAgainAndResendsTheRequest)
{
    LogIn("clerk");
    FClock.Advance(601);
    // The first new login fails and is shown; the second succeeds.
    prompt.logins = {{"clerk", "wrong"}, {"clerk", "clerkPass1"}};
    EXPECT_EQ(Touch(client), "login=clerk");
    EXPECT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.errors.size(), 1u);
    EXPECT_EQ(client.LastErrorCode(), Protocol::ERROR_AUTH_FAILED);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions WHERE sessionid = '" + client.SessionId() + "'"),
              std::vector<std::string>{"1"});
}

TEST_F(LoginSession, CancellingTheNewLoginEndsTheRequest)
{
    LogIn("clerk");
    FClock.Advance(601);
    EXPECT_THROW(Touch(client), Network::ELoginCancelled);
    EXPECT_EQ(client.LastErrorCode(), Protocol::ERROR_SESSION_EXPIRED);
}

TEST_F(LoginSession, ALoginWithoutWindowRaisesALostSession)
{
    client.Connect(Credentials("clerk"));
    EXPECT_FALSE(client.AutoRelogin());
    EXPECT_EQ(client.UserName(), "Name of clerk");
    EXPECT_EQ(Touch(client), "login=clerk");
    FClock.Advance(601);
    try {
        Touch(client);
        FAIL() << "no error";
    } catch (const Datacore::EDatabaseError& error) {
        EXPECT_EQ(error.Code(), Protocol::ERROR_SESSION_EXPIRED);
    }
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(LoginSession, LogoutEndsTheOwnSession)
{
    client.Connect(Credentials("clerk"));
    const std::string session = client.SessionId();
    client.Logout();
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});
    try {
        Touch(client);
        FAIL() << "no error";
    } catch (const Datacore::EDatabaseError& error) {
        EXPECT_EQ(error.Code(), Protocol::ERROR_USER_NOT_LOGGED);
    }
}

TEST_F(LoginSession, LogoutThatFailsOnTheNetworkKeepsTheSession)
{
    client.Connect(Credentials("clerk"));
    FServer.reset();
    EXPECT_THROW(client.Logout(), Network::EConnectError);
    EXPECT_TRUE(client.IsLoggedIn());
}

TEST_F(LoginSession, EndSessionEndsAnotherUsersSession)
{
    client.Connect(Credentials("admin"));
    TDatabaseClient other;
    PointAtServer(other);
    other.Connect(Credentials("boss"));
    EXPECT_EQ(Touch(other), "login=boss");
    client.EndSession(std::stoi(SessionNumber(other)));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions WHERE sessionid = '" + other.SessionId() + "'"),
              std::vector<std::string>{"0"});
    EXPECT_THROW(Touch(other), Datacore::EDatabaseError);
    EXPECT_EQ(Touch(client), "login=admin");
}

TEST_F(LoginSession, ThePasswordNeverTravelsUnencryptedToAnotherMachineUnlessAllowed)
{
    // Linux connects 0.0.0.0 to this machine, yet the address names no loopback.
    TDatabaseClient connection;
    connection.Settings().Port = FServer->ListeningPort();
    Network::TConnectParams params = Credentials("clerk");
    params.Host = "0.0.0.0";
    const std::vector<std::string> history = Rows("SELECT COUNT(*) FROM tb_history");
    try {
        connection.Connect(params);
        FAIL() << "the password was sent";
    } catch (const Network::EConnectError& error) {
        EXPECT_NE(std::string(error.what()).find("bez szyfrowania"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_sessions"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_history"), history);
    connection.Settings().AllowPlainTextPassword = true;
    connection.Connect(params);
    EXPECT_TRUE(connection.IsLoggedIn());
    EXPECT_EQ(connection.HostName(), "0.0.0.0");
}

TEST(ProcessConnection, IsCreatedOnceWithTheClassDefaultsAndServesTheDataCore)
{
    Datacore::TDatabaseClient* registered = Datacore::SetDbClient(nullptr);
    TDatabaseClient& connection = Network::GetDbClient();
    EXPECT_EQ(&Network::GetDbClient(), &connection);
    EXPECT_EQ(&Datacore::DbClient(), &connection);
    EXPECT_EQ(connection.Settings().Host, "localhost");
    EXPECT_EQ(connection.Settings().Port, 80);
    EXPECT_FALSE(connection.Settings().UseSSL);
    EXPECT_TRUE(connection.Settings().TlsOptionEnabled);
    EXPECT_FALSE(connection.IsLoggedIn());
    Datacore::SetDbClient(registered);
}
