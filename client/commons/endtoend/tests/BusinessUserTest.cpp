// In an executable of its own: the business server registers the business data model, whose type
// ids the framework tests' model uses too.
// The application's connection over a real business server: the session's user carries every
// business value of the login.
#include "client/commons/connection/ClientConnection.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"

#include <gtest/gtest.h>

namespace {

using Clientcommons::TClientConnection;
using Clientcommons::TSessionUser;

class BusinessUserTest : public ServerTest::GxServerFixture
{
};

TEST_F(BusinessUserTest, TheSessionsUserCarriesEveryBusinessValueOfTheLogin)
{
    Sql("UPDATE tb_users SET privileges = 0, departments = 40, actions = 2, custom_settings_scope = 4160, "
        "provide_objects_history = 1, customer_assistant = 12 WHERE login = 'admin'");
    ConnectionTest::TScriptedLoginPrompt prompt;
    TClientConnection connection;
    connection.Client().Settings().Host = "127.0.0.1";
    connection.Client().Settings().Port = FServer->ListeningPort();
    connection.Client().SetLoginPrompt(&prompt);
    prompt.logins.push_back({"admin", ServerTest::TTestGxServer::AdministratorPassword});
    connection.Client().Login(false);
    const std::optional<TSessionUser> user = connection.User();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->Login, "admin");
    EXPECT_EQ(user->Privileges, 0);
    EXPECT_EQ(user->Departments, 40);
    EXPECT_EQ(user->Actions, 2);
    EXPECT_EQ(user->SettingsScope, 4160);
    EXPECT_TRUE(user->ProvideObjectsHistory);
    EXPECT_EQ(user->CustomerAssistant, 12);
    EXPECT_TRUE(user->HasDepartmentAccess(Clientcommons::TDepartment::Orders, true));
    EXPECT_FALSE(user->HasDepartmentAccess(Clientcommons::TDepartment::Invoicing, false));
}

} // namespace
