#pragma once

// The client logged in as the administrator over a real kvserver in the advanced view, for the
// tests that walk its windows, and the checks they run on each window. GUI thread only.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/startup/ClientStartup.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "client/framework/windows/WindowManager.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace WindowsOverKvserver {

class TWindowsOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        ASSERT_NE(server.Port(), 0) << server.Output();
        ASSERT_TRUE(folder.isValid());
        Velmocommons::SaveGUILanguageSetting(IniFile(), InterfaceLanguage());
        GuiTest::AnswerModals(
            {GuiTest::LogIn(QStringLiteral("127.0.0.1"), server.Port(),
                            QLatin1String(ClientTest::TKvServerProcess::AdministratorLogin),
                            QLatin1String(ClientTest::TKvServerProcess::AdministratorPassword))});
        startup = std::make_unique<Velmocommons::TClientStartup>(IniFile(), connection);
        ASSERT_EQ(startup->Start(), Velmocommons::TClientStartup::TResult::Started);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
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
        if (InterfaceLanguage() != 0) {
            // The next test starts from Polish, its windows made in Polish; these go first.
            startup.reset();
            Velmocommons::ChangeGUILanguage(0);
        }
        SettingsTestFolder::TearDown();
    }

    // The interface language the client starts in: 0 Polish, 1 English.
    virtual int InterfaceLanguage() const { return 0; }

    std::filesystem::path IniFile() const
    {
        return folder.filePath(QStringLiteral("kvclient.ini")).toStdString();
    }

    ClientTest::TKvServerProcess server;
    QTemporaryDir folder;
    Clientcommons::TClientConnection connection;
    std::unique_ptr<Velmocommons::TClientStartup> startup;
    Velmocommons::TMainWindow* mainWindow = nullptr;
};

// Tab from the window's focus (its first control once shown) goes round every shown control that
// takes the focus and comes back, never looping between a few of them nor staying on one.
inline void ExpectTabGoesRound(QWidget& window)
{
    QWidget* start = window.focusWidget();
    if (start == nullptr || !start->isVisible()) {
        const std::vector<QWidget*> stops = GuiTest::ShownTabStops(window);
        ASSERT_FALSE(stops.empty()) << "nothing in the window takes the focus";
        start = stops.front();
    }
    // A list that Tab enters selects its current row, which enables its row buttons: the stops
    // the round must reach are those the window offers when it starts.
    const std::vector<QWidget*> offered = GuiTest::ShownTabStops(window);
    const GuiTest::TTabRound round = GuiTest::PressTabRound(*start);
    EXPECT_EQ(round.StuckAt, nullptr) << "Tab stays on " << GuiTest::WidgetPath(round.StuckAt).toStdString();
    EXPECT_TRUE(round.StuckAt != nullptr || round.ReturnedTo == round.Visited.front())
        << "Tab loops back to " << GuiTest::WidgetPath(round.ReturnedTo).toStdString() << " after "
        << GuiTest::WidgetPaths(round.Visited).toStdString();
    std::vector<QWidget*> unreached = GuiTest::UnreachedStops(window, round);
    std::erase_if(unreached, [&offered](QWidget* stop) { return std::find(offered.begin(), offered.end(), stop) == offered.end(); });
    EXPECT_TRUE(unreached.empty()) << "Tab never reaches " << GuiTest::WidgetPaths(unreached).toStdString();
}

// No shown text of the window is cut (GuiTest::CutTexts).
inline void ExpectTextsWhole(QWidget& window)
{
    EXPECT_TRUE(GuiTest::TextsWhole(window));
}

} // namespace WindowsOverKvserver
