#pragma once

// The main window in the advanced view over a real kvserver with the administrator logged in, for
// the tests that drive its commands and the windows they open. GUI thread only.
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace MainWindowOverKvserver {

class TMainWindowOverKvserver : public ClientTest::TKvServerSettingsTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerSettingsTest::SetUp());
        settings.View = 1;
        BeforeLogIn();
        mainWindow.DbClientLoggedIn();
        mainWindow.show();
        QCoreApplication::processEvents();
    }
    // What a test sets up before the main window takes the login.
    virtual void BeforeLogIn() {}

    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    Velmocommons::TMainWindow mainWindow{server.recorder, settings, xdi};
};

} // namespace MainWindowOverKvserver
