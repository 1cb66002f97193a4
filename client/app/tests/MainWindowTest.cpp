// The main window: its rules by table, its form with a recording connection, and the whole road
// from a real kvserver through the scripted login to the window's screenshots.
#include "client/app/MainWindow.h"
#include "client/app/MainWindowRules.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Clientcommons::TSessionUser;
using namespace Velmocommons;

// The form's label of the session's user.
QString UserLine(const QWidget& window)
{
    const auto* label = window.findChild<QLabel*>(QStringLiteral("LUser"));
    // A missing label gives a text that no test expects, so the comparison fails with a readable
    // value instead of a null pointer being followed.
    return label != nullptr ? label->text() : QStringLiteral("<no label>");
}

// An empty User stands for a session with nobody logged in.
struct TUserLineCase
{
    std::optional<TSessionUser> User;
    std::string Line;
};

class MainWindowUserLine : public testing::TestWithParam<TUserLineCase>
{
};

TEST_P(MainWindowUserLine, NamesTheSessionsUser)
{
    EXPECT_EQ(TMainWindowRules::UserLine(GetParam().User), GetParam().Line);
}

// The cases cover three outcomes: no user gives an empty line, a user without a name gives the
// login alone, and otherwise the login follows the name in brackets. The last case takes a name
// with a letter outside ASCII through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowUserLine,
                         testing::Values(TUserLineCase{std::nullopt, ""},
                                         TUserLineCase{TSessionUser{1, "admin", "Administrator"},
                                                       "Administrator (admin)"},
                                         TUserLineCase{TSessionUser{7, "clerk", ""}, "clerk"},
                                         TUserLineCase{TSessionUser{8, "kasia", "Katarzyna Żak"},
                                                       "Katarzyna Żak (kasia)"}));

TEST(MainWindow, StatesItsSectionAndShowsTheHandedConnectionsUserWithoutARequest)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TRecordingServerConnection connection;
    // The user is set before the window is built, which takes the connection in its constructor.
    connection.user = TSessionUser{3, "clerk", "Jan Kowalski"};
    TMainWindow window(connection);
    EXPECT_EQ(window.ShellSection(), "KV220ORV26");
    EXPECT_EQ(window.objectName(), QStringLiteral("KV220ORV26"));
    EXPECT_TRUE(GTL_UpdateMe(window));
    EXPECT_EQ(window.windowTitle().toStdString(), MyApp().Title());
    EXPECT_EQ(UserLine(window), QString::fromUtf8("Jan Kowalski (clerk)"));
    // Checked last, so that it covers building the window, translating it and showing the user.
    EXPECT_TRUE(connection.requests.empty());
}

// The kvserver program on a business database, the administrator logged in through the scripted
// prompt with the application's connection, and the main window opened with that connection.
TEST(MainWindowOverKvserver, OpensForTheLoggedInAdministratorAndIsPicturedAtBothScales)
{
    // Declared first and so destroyed last: the server still runs while the window and the
    // connection are torn down.
    const ClientTest::TKvServerProcess server;
    ASSERT_NE(server.Port(), 0) << server.Output();

    Clientcommons::TClientConnection connection;
    connection.Client().Settings().Host = "127.0.0.1";
    connection.Client().Settings().Port = server.Port();
    ConnectionTest::TScriptedLoginPrompt prompt;
    // Just one login is scripted. One prompt shown and no errors below mean that the server took
    // it at the first attempt.
    prompt.logins.push_back({ClientTest::TKvServerProcess::AdministratorLogin,
                             ClientTest::TKvServerProcess::AdministratorPassword});
    connection.Client().SetLoginPrompt(&prompt);
    connection.Client().Login(false);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // The prompt was offered the address and port set on the connection above.
    EXPECT_EQ(prompt.shown[0].ServerPath, "127.0.0.1");
    EXPECT_EQ(prompt.shown[0].ServerPort, server.Port());
    EXPECT_TRUE(prompt.errors.empty());
    // Has to stop the test when it fails, as the optional is dereferenced from here on.
    ASSERT_TRUE(connection.User().has_value());
    EXPECT_EQ(connection.User()->Login, "admin");

    GuiTest::UseClientLanguages(0);
    TMainWindow window(connection);
    GTL_UpdateMe(window);
    window.show();
    EXPECT_EQ(UserLine(window).toStdString(), connection.User()->Name + " (admin)");

    const QString name = QStringLiteral("MainWindowOverKvserver");
    ASSERT_TRUE(GuiTest::SaveScreenshots(window, name));
    const QImage normal(GuiTest::ScreenshotPath(name, 1));
    const QImage dense(GuiTest::ScreenshotPath(name, 2));
    // The sizes are in image pixels: a window of 800 by 600 would need pictures of 800 by 600 and
    // 1600 by 1200. A picture that cannot be loaded has size 0 by 0 and fails here.
    EXPECT_EQ(normal.size(), window.size());
    EXPECT_EQ(dense.size(), window.size() * 2);
    // Ends the session while the server is still there to answer.
    connection.Client().Logout();
}

} // namespace
