#pragma once

// The items grid in a host window, with its products pick window, against a kvserver on
// 127.0.0.1 with the administrator logged in.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace GridTest {

class GridOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        pick = new Clientdictionaries::TProductsPickWnd(server.recorder, editor);
        grid = new Clientdocuments::TProductsGridFrame(server.recorder, *pick, settings, &host);
        (new QVBoxLayout(&host))->addWidget(grid);
        host.resize(900, 320);
    }

    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd editor{server.connection};
    Clientdictionaries::TProductsPickWnd* pick = nullptr;
    QWidget host;
    Clientdocuments::TProductsGridFrame* grid = nullptr;
};

} // namespace GridTest
