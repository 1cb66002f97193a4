// The application's connection hands windows the replies and the session's user of the client's
// own connection.
#include "client/commons/connection/ClientConnection.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"
#include "testsupport/server/LoginServerSupport.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"

#include <gtest/gtest.h>

namespace {

using Clientcommons::TClientConnection;
using Clientcommons::TSessionUser;

// Runs a TClientConnection against the fixture's server, with its logins answered by a scripted
// prompt.
class ClientConnectionTest : public ServerTest::LoginServerFixture
{
protected:
    void SetUp() override
    {
        LoginServerFixture::SetUp();
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = FServer->ListeningPort();
        connection.Client().SetLoginPrompt(&prompt);
    }

    // Builds the same two fields as ExtendedRequest, but takes the number as text, so a test can
    // send one such as 9999.
    static Datacore::TRequest Extended(const std::string& number)
    {
        Datacore::TRequest request;
        request.AddValue("action", std::to_string(Protocol::ActionExtended));
        request.AddValue("exaction", number);
        return request;
    }

    // Declared before connection and so destroyed after it, because the client holds a pointer to
    // the prompt.
    ConnectionTest::TScriptedLoginPrompt prompt;
    TClientConnection connection;
};

TEST_F(ClientConnectionTest, NamesTheSessionsUserOnceLoggedIn)
{
    // Without a session there is no user at all, rather than one with Id 0 and empty names.
    EXPECT_EQ(connection.User(), std::nullopt);
    prompt.logins.push_back({"clerk", "clerkPass1"});
    connection.Client().Login(false);
    // The expected id is read from the database, not from the client under test.
    const int id = std::stoi(Rows("SELECT id FROM tb_users WHERE login = 'clerk'").at(0));
    const std::optional<TSessionUser> user = connection.User();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->Id, id);
    EXPECT_EQ(user->Login, "clerk");
    EXPECT_EQ(user->Name, "Name of clerk");
    // Not an administrator: the departments decide.
    EXPECT_EQ(user->Privileges, connection.Client().Privileges());
    EXPECT_NE(user->Privileges, 1);
    EXPECT_EQ(connection.ServerHost(), connection.Client().Settings().Host);
    EXPECT_FALSE(connection.ServerHost().empty());
    connection.Client().Logout();
    // The connection object lives on after the logout, but it no longer names a user.
    EXPECT_EQ(connection.User(), std::nullopt);
}

TEST_F(ClientConnectionTest, ExecuteGivesTheReplyLinesAndRaisesAFailureReply)
{
    prompt.logins.push_back({"clerk", "clerkPass1"});
    connection.Client().Login(false);
    EXPECT_EQ(connection.Execute(Extended("1")), std::vector<std::string>{"login=clerk"});
    try {
        connection.Execute(Extended("9999"));
        // Reached only when the call raised nothing. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "no failure reply";
    } catch (const Datacore::EDatabaseError& error) {
        EXPECT_EQ(error.Code(), Protocol::ERROR_NO_PRIVILEGES);
    }
}

} // namespace
