// Tab pressed in every window the program registers, each opened as its command opens it over a
// real kvserver (the lists as MDI children of the advanced view, the kept windows and dialogs
// shown): from the window's first control Tab goes round every shown control that takes the focus
// and comes back, never looping between a few of them nor staying on one; and no label, button or
// list header shows its text cut.
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/ClientStartup.h"
#include "client/framework/editwindows/ObjectBaseWnd.h"
#include "client/framework/lists/WindowRegistry.h"
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace WindowsTabRound {
namespace {

using namespace Velmocommons;

class WindowsTabRoundOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        ASSERT_NE(server.Port(), 0) << server.Output();
        ASSERT_TRUE(folder.isValid());
        SaveGUILanguageSetting(IniFile(), 0);
        GuiTest::AnswerModals(
            {GuiTest::LogIn(QStringLiteral("127.0.0.1"), server.Port(),
                            QLatin1String(ClientTest::TKvServerProcess::AdministratorLogin),
                            QLatin1String(ClientTest::TKvServerProcess::AdministratorPassword))});
        startup = std::make_unique<TClientStartup>(IniFile(), connection);
        ASSERT_EQ(startup->Start(), TClientStartup::TResult::Started);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        TObjectBaseWnd::SetAutoOpenPDF(false);
        mainWindow = startup->MainWindow();
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        mainWindow->Action("AAdvancedView")->trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_EQ(mainWindow->Windows().Mode(), 1);
    }
    void TearDown() override
    {
        if (startup != nullptr && startup->MainWindow() != nullptr)
            startup->MainWindow()->Windows().DestroyAllWindows();
        connection.Client().Logout();
        SettingsTestFolder::TearDown();
    }

    std::filesystem::path IniFile() const
    {
        return folder.filePath(QStringLiteral("kvclient.ini")).toStdString();
    }

    // Tab from the window's focus (its first control once shown) round the window.
    static void ExpectTabGoesRound(QWidget& window)
    {
        QWidget* start = window.focusWidget();
        if (start == nullptr || !start->isVisible()) {
            const std::vector<QWidget*> stops = GuiTest::ShownTabStops(window);
            ASSERT_FALSE(stops.empty()) << "nothing in the window takes the focus";
            start = stops.front();
        }
        const GuiTest::TTabRound round = GuiTest::PressTabRound(*start);
        EXPECT_EQ(round.StuckAt, nullptr)
            << "Tab stays on " << GuiTest::WidgetPath(round.StuckAt).toStdString();
        EXPECT_TRUE(round.StuckAt != nullptr || round.ReturnedTo == round.Visited.front())
            << "Tab loops back to " << GuiTest::WidgetPath(round.ReturnedTo).toStdString() << " after "
            << GuiTest::WidgetPaths(round.Visited).toStdString();
        const std::vector<QWidget*> unreached = GuiTest::UnreachedStops(window, round);
        EXPECT_TRUE(unreached.empty())
            << "Tab never reaches " << GuiTest::WidgetPaths(unreached).toStdString();
    }

    // Opens every window the program registers as its command opens it and runs check on it while
    // it is active.
    void ForEachRegisteredWindow(const std::function<void(QWidget&)>& check)
    {
        TWindowRegistry& registry = mainWindow->Registry();
        // Registered for their openings, no windows themselves: the JPK runs open their own windows.
        const std::set<std::string> noWindow{"JpkRunsWnd"};
        for (const std::string& name : registry.Names()) {
            SCOPED_TRACE(name);
            if (noWindow.contains(name)) {
                continue;
            }
            switch (registry.Lifetime(name)) {
            case TWindowLifetime::Child: {
                registry.Open(name);
                TListWindow* list = registry.Shown(name);
                ASSERT_NE(list, nullptr);
                ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
                check(*list);
                mainWindow->Windows().DestroyAllWindows();
                break;
            }
            case TWindowLifetime::Kept: {
                QWidget& window = registry.KeptWindow(name);
                // A pick list is kept as a part of its owner, which shows it in a dialog of its own.
                window.setWindowFlag(Qt::Window, true);
                window.show();
                EXPECT_TRUE(GuiTest::ActivateWindow(window));
                if (QApplication::activeWindow() == &window) {
                    check(window);
                }
                window.hide();
                break;
            }
            case TWindowLifetime::Modal:
                GuiTest::AnswerModals({[&check](QWidget& modal) {
                    ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                    check(modal);
                    modal.close();
                }});
                registry.Open(name);
                EXPECT_TRUE(GuiTest::AllModalsAnswered());
                break;
            }
        }
    }

    ClientTest::TKvServerProcess server;
    QTemporaryDir folder;
    Clientcommons::TClientConnection connection;
    std::unique_ptr<TClientStartup> startup;
    TMainWindow* mainWindow = nullptr;
};

TEST_F(WindowsTabRoundOverKvserver, TabGoesRoundEveryRegisteredWindow)
{
    ForEachRegisteredWindow([](QWidget& window) { ExpectTabGoesRound(window); });
}

TEST_F(WindowsTabRoundOverKvserver, EveryRegisteredWindowShowsItsTextsWhole)
{
    // The lists open inside the main window: give it the smallest screen the program is made for.
    mainWindow->showNormal();
    mainWindow->resize(1024, 768);
    ForEachRegisteredWindow([](QWidget& window) {
        const std::vector<QString> cuts = GuiTest::CutTexts(window);
        QStringList lines;
        for (const QString& cut : cuts) {
            lines << cut;
        }
        EXPECT_TRUE(cuts.empty()) << lines.join(QLatin1Char('\n')).toStdString();
    });
}

} // namespace
} // namespace WindowsTabRound
