/*
 * Gives each test its own server, settings and grid, built in SetUp and laid out in a host widget
 * that is sized but not shown. If the server is not ready, the assertion ends SetUp at once and
 * the test's body does not run.
 */
#pragma once

// The items grid in a host window, with its products pick window, against a kvserver on
// 127.0.0.1 with the administrator logged in.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace GridTest {

class GridOverKvserver : public testing::Test
{
protected:
    // Runs once, before the first test's members are built.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        pick = new Clientdictionaries::TProductsPickWnd(server.recorder, editor);
        grid = new Clientsales::TProductsGridFrame(server.recorder, *pick, settings, &host);
        (new QVBoxLayout(&host))->addWidget(grid);
        host.resize(900, 320);
    }

    // Members are destroyed from the last to the first: the host goes before the settings and the
    // server, and takes the grid, its child, with it.
    ClientTest::TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
    Clientdictionaries::TProductWnd editor{server.connection};
    Clientdictionaries::TProductsPickWnd* pick = nullptr;
    QWidget host;
    Clientsales::TProductsGridFrame* grid = nullptr;
};

} // namespace GridTest
