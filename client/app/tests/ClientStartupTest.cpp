// kvclient starts (languages, splash, interface language) into its main window and quits cleanly.
#include "client/app/ClientLanguageSetting.h"
#include "client/app/ClientStartup.h"
#include "client/app/mainwindow/MainWindow.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/languages/LangWnd.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

namespace {

using namespace Velmocommons;

// Google Test builds a new fixture for each test, so each starts with an empty folder and no
// settings file unless it writes one itself. The start-up objects are locals of the tests and so
// end before the connection they were given.
class ClientStartupTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    std::filesystem::path IniFile() const { return Dir.filePath(QStringLiteral("kvclient.ini")).toStdString(); }

    // The close is queued, not called, because exec must already be running when the last window
    // closes: a quit asked for before the event loop starts has no effect, and exec would then
    // wait for ever. The result is the application's exit code, 0 after a plain close.
    static int RunUntilTheMainWindowCloses(TMainWindow& main)
    {
        QTimer::singleShot(0, &main, &QWidget::close);
        return QApplication::exec();
    }

    // Qt also lists hidden top-level widgets, so they are filtered out by their visibility.
    static int VisibleWindows()
    {
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            count += window->isVisible() ? 1 : 0;
        }
        return count;
    }

    QTemporaryDir Dir;
    ClientTest::TRecordingServerConnection Connection;
};

TEST_F(ClientStartupTest, FirstRunAsksForTheInterfaceLanguageAndKeepsTheChoice)
{
    // The answer must be set before Start, which does not return while the language window is
    // open. The cast to a reference throws when another window comes up instead.
    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& dialog = dynamic_cast<TLangWnd&>(modal);
        // Index 1 is the value expected back from the settings file below, and it selects the
        // English texts; index 0 is Polish.
        dialog.CBLanguages->setCurrentIndex(1);
        QTest::mouseClick(dialog.BOK, Qt::LeftButton);
    }});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_TRUE(startup.Start());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_NE(startup.MainWindow(), nullptr);
    EXPECT_TRUE(startup.MainWindow()->isVisible());
    EXPECT_EQ(VisibleWindows(), 1); // the splash is gone
    EXPECT_EQ(startup.MainWindow()->windowTitle().toStdString(), MyApp().GetShortName());
    // A translated text is checked besides the stored index, so that the choice is known to work
    // in this same run and not only after the next start.
    EXPECT_EQ(GTL_LngStr("ABOUTWND", "AboutWnd"), "About");
    EXPECT_EQ(LoadGUILanguageSetting(IniFile()), 1);
    EXPECT_TRUE(GuiTest::SaveScreenshots(*startup.MainWindow(), QStringLiteral("ClientStartup_MainWindow")));
    EXPECT_EQ(RunUntilTheMainWindowCloses(*startup.MainWindow()), 0);
}

TEST_F(ClientStartupTest, AKnownLanguageStartsWithoutAsking)
{
    SaveGUILanguageSetting(IniFile(), 0);
    bool asked = false;
    // No window is expected. The answer is there so that a question asked all the same is noted
    // and closed instead of blocking the test.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        asked = true;
        modal.close();
    }});
    TClientStartup startup(IniFile(), Connection);
    ASSERT_TRUE(startup.Start());
    EXPECT_FALSE(asked);
    EXPECT_EQ(GTL_LngStr("ABOUTWND", "AboutWnd"), "Informacje");
    EXPECT_EQ(GTL_GetActiveShell(), 0u);
    EXPECT_EQ(RunUntilTheMainWindowCloses(*startup.MainWindow()), 0);
}

TEST_F(ClientStartupTest, AnUnreadableSettingsFileEndsTheStartWithAnErrorBox)
{
    // A folder cannot be read as a file whatever rights the tests run with, which a change of file
    // permissions would not ensure.
    std::filesystem::create_directory(IniFile()); // a folder where the file should be
    QString error;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    TClientStartup startup(IniFile(), Connection);
    EXPECT_FALSE(startup.Start());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(startup.MainWindow(), nullptr);
    // Covers the splash as well: a failed start leaves no window behind.
    EXPECT_EQ(VisibleWindows(), 0);
}

// Whether the process has its own handler of SIGTERM (bit 15 of SigCgt in its status).
bool CatchesSigterm(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) {
            // The value is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15, so
            // the mask tested is 1 << 14, or 0x4000. The tab left after the cut of seven
            // characters is skipped by stoull.
            return (std::stoull(line.substr(7), nullptr, 16) & (1ULL << (SIGTERM - 1))) != 0;
        }
    }
    // Also reached when the process is gone and its status file cannot be opened.
    return false;
}

TEST(Kvclient, StartsAndQuitsCleanlyOnSigterm)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("orvanta")));
    // With a language stored the client has no reason to open the language question.
    SaveGUILanguageSetting(config.filePath(QStringLiteral("orvanta/kvclient.ini")).toStdString(), 0);

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(KVCLIENT_PATH), {});
    ASSERT_TRUE(client.waitForStarted(10000));
    // A loaded machine may take seconds to start the client: terminate it once it catches SIGTERM.
    bool catches = false;
    // At most 300 rounds of 100 ms, about 30 seconds. The wait for the end serves as the pause and
    // returns early if the client dies, and the state check then stops the loop.
    for (int waited = 0; waited < 300 && !catches && client.state() == QProcess::Running; ++waited) {
        catches = CatchesSigterm(client.processId());
        if (!catches) {
            client.waitForFinished(100);
        }
    }
    ASSERT_TRUE(catches) << client.readAllStandardError().toStdString();
    // Sends SIGTERM. Before the handler is in place the signal's default action would kill the
    // process, and Qt would report a crash instead of a normal exit.
    client.terminate();
    ASSERT_TRUE(client.waitForFinished(10000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
}

} // namespace
