// A session of kvclient against a real kvserver, from the login to the exit: the user lands in the
// view stored with him, a view switch asks first and only Yes stores it on the server, the login and
// the exit write the address that was used into the local settings file, and the exit logs out.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/ClientStartup.h"
#include "client/connection/business/LocalSettings.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Velmocommons;
using ClientTest::TKvServerProcess;

class ClientSessionTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Server = std::make_unique<TKvServerProcess>(); }
    static void TearDownTestSuite() { Server.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NE(Server->Port(), 0) << Server->Output();
        SaveGUILanguageSetting(IniFile(), 0);
        StoreView(0);
    }

    std::filesystem::path IniFile() const { return Dir.filePath(QStringLiteral("kvclient.ini")).toStdString(); }

    // The administrator's credentials and the server's address, typed into the login window.
    static GuiTest::TModalAction LogIn()
    {
        return GuiTest::LogIn(QStringLiteral("127.0.0.1"), Server->Port(),
                              QLatin1String(TKvServerProcess::AdministratorLogin),
                              QLatin1String(TKvServerProcess::AdministratorPassword));
    }

    // The view stored with the administrator, read again in the client's session (a second login
    // of the same user would end it).
    std::uint32_t StoredView()
    {
        Companysettings::TMySettings settings;
        TSettingsExchange exchange(Connection, settings);
        std::string error;
        EXPECT_TRUE(exchange.LoadGlobalSettings(error)) << error;
        return settings.View;
    }

    // Before the client starts, through a connection of its own.
    static void StoreView(std::uint32_t view)
    {
        Companysettings::TMySettings settings;
        WithExchange(settings, [&](TSettingsExchange& exchange) {
            std::string error;
            ASSERT_TRUE(exchange.LoadGlobalSettings(error)) << error;
            settings.View = view;
            ASSERT_TRUE(exchange.SaveCustomSettings(error)) << error;
        });
    }

    static void WithExchange(Companysettings::TMySettings& settings,
                             const std::function<void(TSettingsExchange&)>& work)
    {
        Clientcommons::TClientConnection connection;
        ConnectionTest::TScriptedLoginPrompt prompt;
        prompt.logins.push_back({TKvServerProcess::AdministratorLogin, TKvServerProcess::AdministratorPassword});
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = Server->Port();
        connection.Client().SetLoginPrompt(&prompt);
        connection.Client().Login(false);
        TSettingsExchange exchange(connection, settings);
        work(exchange);
        connection.Client().Logout();
    }

    static std::unique_ptr<TKvServerProcess> Server;
    QTemporaryDir Dir;
    Clientcommons::TClientConnection Connection;
};

std::unique_ptr<TKvServerProcess> ClientSessionTest::Server;

TEST_F(ClientSessionTest, TheAdministratorLandsInTheViewStoredWithHim)
{
    for (const int view : {1, 0}) {
        StoreView(view);
        GuiTest::AnswerModals({LogIn()});
        TClientStartup startup(IniFile(), Connection);
        ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(startup.Settings().View, static_cast<std::uint32_t>(view));
        EXPECT_EQ(startup.MainWindow()->Windows().Mode(), view);
        EXPECT_EQ(startup.MainWindow()->Action("AAdvancedView")->isChecked(), view == 1);
        Connection.Client().Logout();
    }
}

TEST_F(ClientSessionTest, AViewSwitchIsStoredOnTheServerOnlyWhenConfirmed)
{
    GuiTest::AnswerModals({LogIn()});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    TMainWindow& main = *startup.MainWindow();
    ASSERT_EQ(main.Windows().Mode(), 0);

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    main.Action("AAdvancedView")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(main.Windows().Mode(), 0);
    EXPECT_EQ(StoredView(), 0u);

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    main.Action("AAdvancedView")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(main.Windows().Mode(), 1);
    EXPECT_EQ(StoredView(), 1u);
    Connection.Client().Logout();
}

TEST_F(ClientSessionTest, TheLoginWritesTheAddressThatLoggedInBeforeAnyExit)
{
    GuiTest::AnswerModals({LogIn()});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    ASSERT_TRUE(Connection.Client().IsLoggedIn());

    // Read while the session still runs: a client killed now still offers this server next time.
    Network::TLocalSettings written;
    written.LoadFromFile(IniFile());
    EXPECT_EQ(written.Path(), "127.0.0.1");
    EXPECT_EQ(written.Port(), Server->Port());
    EXPECT_EQ(LoadGUILanguageSetting(IniFile()), 0);
    Connection.Client().Logout();
}

TEST_F(ClientSessionTest, TheExitWritesTheAddressThatWasUsedAndLogsOut)
{
    // A first start: the file knows no server, the user types its address in the login window.
    GuiTest::AnswerModals({LogIn()});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
    ASSERT_TRUE(Connection.Client().IsLoggedIn());

    QTimer::singleShot(0, startup.MainWindow(), &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(startup.MainWindow()->isVisible());
    EXPECT_FALSE(Connection.Client().IsLoggedIn());
    Network::TLocalSettings written;
    written.LoadFromFile(IniFile());
    EXPECT_EQ(written.Path(), "127.0.0.1");
    EXPECT_EQ(written.Port(), Server->Port());
    // The interface language chosen before stays beside it.
    EXPECT_EQ(LoadGUILanguageSetting(IniFile()), 0);
}

TEST_F(ClientSessionTest, TheSettingToOpenSavedPdfFilesReachesTheWindowsAtTheLogin)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Companysettings::TMySettings stored;
        WithExchange(stored, [&](TSettingsExchange& exchange) {
            std::string error;
            ASSERT_TRUE(exchange.LoadGlobalSettings(error)) << error;
            stored.AutoOpenPDF = open;
            ASSERT_TRUE(exchange.SaveCustomSettings(error)) << error;
        });
        Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(!open);
        GuiTest::AnswerModals({LogIn()});
        TClientStartup startup(IniFile(), Connection);
        ASSERT_EQ(startup.Start(), TClientStartup::TResult::Started);
        EXPECT_EQ(Companysettings::Settings().AutoOpenPDF, open) << "the settings as loaded";
        EXPECT_EQ(Velmocommons::TObjectBaseWnd::AutoOpenPDF(), open);
        QTimer::singleShot(0, startup.MainWindow(), &QWidget::close);
        EXPECT_EQ(QApplication::exec(), 0);
    }
}

} // namespace
