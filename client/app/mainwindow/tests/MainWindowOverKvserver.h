#pragma once

// The main window in the advanced view over a real kvserver with the administrator logged in, for
// the tests that drive its commands and the windows they open. GUI thread only.
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace MainWindowOverKvserver {

class TMainWindowOverKvserver : public SettingsTestFolder
{
protected:
    // The client's start-up registers the data model; this main window is made without it.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        settings.View = 1;
        BeforeLogIn();
        mainWindow.DbClientLoggedIn();
        mainWindow.show();
        QCoreApplication::processEvents();
    }
    // What a test sets up before the main window takes the login.
    virtual void BeforeLogIn() {}

    ClientTest::TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    Velmocommons::TMainWindow mainWindow{server.recorder, settings, xdi};
};

} // namespace MainWindowOverKvserver
