// The main window's saved invoices command over a real kvserver: it opens the invoices list once
// and shows the same window again.
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

class InvoicesListCommand : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        settings.View = 1;
        mainWindow.DbClientLoggedIn();
        mainWindow.show();
        QCoreApplication::processEvents();
    }

    std::vector<Clientinvoicelists::TInvoicesListWnd*> Lists() const
    {
        std::vector<Clientinvoicelists::TInvoicesListWnd*> lists;
        for (TListWindow* window : xdi.Windows()) {
            if (auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(window)) {
                lists.push_back(list);
            }
        }
        return lists;
    }

    ClientTest::TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
    TXDI xdi;
    TMainWindow mainWindow{server.recorder, settings, xdi};
};

TEST_F(InvoicesListCommand, OpensTheInvoicesListOnce)
{
    QAction* command = mainWindow.Action("AInvoiceList");
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_EQ(Lists().size(), 1u);
    EXPECT_EQ(Lists().front()->Query.GetQueryId(), 25u) << "the VAT view of the default settings";
    command->trigger();
    EXPECT_EQ(Lists().size(), 1u);
}

} // namespace
