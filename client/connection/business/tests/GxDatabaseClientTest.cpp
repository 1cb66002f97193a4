// In an executable of its own: the business server registers the business data model.
// The business connection: its defaults, the user's business values read from a real business
// server's login and the department checks over them, and the interface language on every post.
#include "client/connection/business/GxDatabaseClient.h"
#include "client/connection/business/LocalSettings.h"
#include "client/connection/requests/ConnectError.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Network::TGxDatabaseClient;

// Nothing is loaded or logged in here, so the values come from the constructors alone. The
// client's settings and a separately built settings object are both checked, because each has to
// name the same host and port.
TEST(GxDatabaseClient, StartsWithTheBusinessServersDefaultsAndTheTlsBoxInUse)
{
    const TGxDatabaseClient client;
    EXPECT_EQ(client.Settings().Host, "localhost");
    EXPECT_EQ(client.Settings().Port, 4501);
    EXPECT_FALSE(client.Settings().UseSSL);
    EXPECT_TRUE(client.Settings().TlsOptionEnabled);
    EXPECT_TRUE(client.Settings().CheckReplyDigest);
    const Network::TLocalSettings local;
    EXPECT_EQ(local.Port(), 4501);
    EXPECT_EQ(local.Path(), "localhost");
    EXPECT_EQ(local.GetServer(0), "localhost");
}

TEST(GxDatabaseClient, TheLoginWindowsTlsTickIsUsed)
{
    // The handler leaves its response untouched, as this test checks only the failed login and the
    // settings left behind.
    TestSupport::TLocalHttpServer plain([](const httplib::Request&, httplib::Response&) {});
    ConnectionTest::TScriptedLoginPrompt prompt;
    // The last value is the TLS tick. The client starts with UseSSL false, so finding it true at
    // the end shows that it came from this scripted login, and that a failed login does not take
    // it back.
    prompt.logins.push_back({"admin", "adminPass1", "127.0.0.1", plain.Port(), true});
    TGxDatabaseClient client;
    client.SetLoginPrompt(&prompt);
    // The server speaks no TLS: the login fails, over the switch the user ticked.
    EXPECT_THROW(client.Login(false), Network::EConnectError);
    // Stops the test here if no window was shown, since the next line indexes the first entry.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(prompt.shown[0].TlsOptionEnabled);
    EXPECT_TRUE(client.Settings().UseSSL);
}

// What one login grants: read and write of invoicing, inventory, vindication, accountance, orders.
struct TGrantCase
{
    const char* login;
    int privileges;
    // Departments and actions are kept as SQL text rather than numbers, so that a row can also
    // hold NULL.
    const char* departments;
    const char* actions;
    // Both arrays follow the order in which Access() lists its checks. A change of order in one
    // place has to be made in the other.
    std::array<bool, 5> read;
    std::array<bool, 5> write;
};

class GxLogin : public ServerTest::GxServerFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: FServer is used two lines below for the port it really
        // listens on, which replaces the default 4501.
        GxServerFixture::SetUp();
        client.Settings().Host = "127.0.0.1";
        client.Settings().Port = FServer->ListeningPort();
        client.SetLoginPrompt(&prompt);
    }

    void AddUser(const TGrantCase& c) const
    {
        // The password is the login followed by "Pass1", stored as a hash, so "boss" logs in with
        // "bossPass1"; LogIn() builds the same text. Departments and actions are inserted without
        // quotes, which makes "NULL" a real SQL NULL. The closing 64, 1 and 7 are the values the
        // test expects back from the client after login.
        Sql(std::string(
                "INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
                "actions, custom_settings_scope, provide_objects_history, customer_assistant) VALUES ('") +
            c.login + "', '" + Velmoserver::HashPassword(std::string(c.login) + "Pass1", 1000) +
            "', 'User', " + std::to_string(c.privileges) + ", 'SIG', 1, " + c.departments + ", " + c.actions +
            ", 64, 1, 7)");
    }

    void LogIn(const std::string& login)
    {
        // One scripted answer is queued for each login, just before the client asks for it.
        prompt.logins.push_back({login, login + "Pass1"});
        client.Login(false);
    }

    static std::array<bool, 5> Access(const TGxDatabaseClient& client, bool write)
    {
        return {client.HasInvoicingAccess(write), client.HasInventoryAccess(write),
                client.HasVindicationAccess(write), client.HasAccountanceAccess(write),
                client.HasOrdersAccess(write)};
    }

    // Declared before the client, so it is destroyed after it: the client is given a pointer to
    // this prompt in SetUp().
    ConnectionTest::TScriptedLoginPrompt prompt;
    TGxDatabaseClient client;
};

// Each row takes its own user through a full login and compares all five departments at once,
// first for reading and then for writing. With departments 10, actions 1 opens invoicing and
// inventory for reading only, while actions 2 opens the same two for writing and for reading as
// well.
TEST_F(GxLogin, TheLoginsValuesDecideTheDepartmentChecks)
{
    constexpr std::array<bool, 5> all{true, true, true, true, true};
    // Empty braces set all five entries to false.
    constexpr std::array<bool, 5> none{};
    constexpr std::array<bool, 5> invoicingAndInventory{true, true, false, false, false};
    const TGrantCase cases[] = {
        // An administrator passes every check, whatever his departments and actions.
        {"boss", 1, "0", "0", all, all},
        {"reader", 0, "10", "1", invoicingAndInventory, none},
        {"writer", 0, "10", "2", invoicingAndInventory, invoicingAndInventory},
        // Without departments a user who is no administrator sees no department at all.
        {"nobody", 0, "NULL", "2", none, none},
    };
    for (const TGrantCase& c : cases) {
        AddUser(c);
        LogIn(c.login);
        // The login is appended to each check so that a failure names its row.
        EXPECT_EQ(Access(client, false), c.read) << c.login;
        EXPECT_EQ(Access(client, true), c.write) << c.login;
        EXPECT_EQ(client.SettingsScope(), 64) << c.login;
        EXPECT_TRUE(client.ProvideObjectsHistory()) << c.login;
        EXPECT_EQ(client.CustomerAssistant(), 7) << c.login;
        // The same client serves every row, so it logs out before the next user logs in.
        client.Logout();
    }
}

// Reaches the login reply's hook as the base's login does.
class TReplyReader : public TGxDatabaseClient
{
public:
    using TGxDatabaseClient::ClearServerSettings;
    using TGxDatabaseClient::SetServerSetting;
};

// Setting names are matched by exact case: "Departments" with 63 comes after "departments" with 10
// and leaves the 10 standing. "privileges" is not taken through this hook either, so Privileges()
// stays 0.
TEST(GxDatabaseClient, AKeyItDoesNotKnowChangesNothingAndANewLoginStartsFromNothing)
{
    TReplyReader client;
    client.SetServerSetting("departments", "10");
    client.SetServerSetting("actions", "2");
    client.SetServerSetting("Departments", "63");
    client.SetServerSetting("privileges", "1");
    client.SetServerSetting("somethingelse", "5");
    EXPECT_EQ(client.Departments(), 10);
    EXPECT_EQ(client.Actions(), 2);
    EXPECT_EQ(client.Privileges(), 0);
    // Clearing drops the granted departments, and with them the invoicing access, so one user's
    // rights cannot carry over to the next.
    client.ClearServerSettings();
    EXPECT_EQ(client.Departments(), 0);
    EXPECT_FALSE(client.HasInvoicingAccess(false));
}

TEST(GxDatabaseClient, EveryPostCarriesTheActiveInterfaceLanguage)
{
    // The translation shells are shared by the whole program, so the test begins and ends with a
    // fresh set.
    Velmocommons::InitGUITransl();
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20102, 10002}));
    const Velmocommons::TShellIndex english = Velmocommons::GTL_CreateNewShell();
    // Resources load into the active shell, so the new one is activated before its own are loaded.
    // Shell 0 is made active again afterwards, for the first post.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(english));
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20103, 10003}));
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));

    TestSupport::TLocalHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content(TestSupport::FramedReply({"OK"}), "text/plain");
    });
    TGxDatabaseClient client;
    client.Settings().Host = "127.0.0.1";
    client.Settings().Port = server.Port();
    const auto post = [&client] {
        // Without clearing, the action of the previous post would still be in the request and the
        // exact bodies compared below would not match.
        client.Request().Clear();
        client.Request().AddValue("action", "51");
        client.ExecuteText();
    };
    // The same client posts three times while only the active shell changes, which shows that the
    // language is read at each post and not once at construction.
    post();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(english));
    post();
    // A shell without a symbol names no language.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(Velmocommons::GTL_CreateNewShell()));
    post();
    const std::vector<TestSupport::TLocalHttpServer::TPost> posts = server.Posts();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].Body, "action=51&clientlang=PL");
    EXPECT_EQ(posts[1].Body, "action=51&clientlang=EN");
    EXPECT_EQ(posts[2].Body, "action=51");
    Velmocommons::InitGUITransl();
}

} // namespace
