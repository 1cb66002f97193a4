// The main window's invoice commands over a real kvserver: the saved invoices command opens the
// invoices list once and shows the same window again; each new-invoice and new-duplicate command
// of the regular kinds, and the new invoice button with the default kind, opens the invoice window
// on a new document of its kind.
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

class InvoicesListCommand : public SettingsTestFolder
{
protected:
    // The client's start-up registers the data model; this window is made without it.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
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

TEST_F(InvoicesListCommand, EachRegularKindsCommandOpensTheInvoiceWindowOnANewDocumentOfItsKind)
{
    settings.InvoiceType = 6;
    struct TCase
    {
        const char* command;
        std::uint32_t kind;
        bool duplicate;
    };
    const TCase cases[] = {{"ANewVAT", 1, false},      {"ANewVATMP", 2, false},    {"ANewProForma", 6, false},
                           {"ANewInternal", 8, false}, {"ADuplicateVAT", 1, true}, {"TBNewInvoice2", 6, false}};
    for (const TCase& c : cases) {
        std::uint32_t kind = 0;
        bool duplicate = false;
        bool stored = true;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
            auto* invoice = window != nullptr ? dynamic_cast<Gxdataspace::TRegularInvoice*>(window->Object()) : nullptr;
            if (invoice == nullptr) {
                ADD_FAILURE() << "not the invoice window: " << modal.metaObject()->className() << " "
                              << (qobject_cast<QMessageBox*>(&modal) != nullptr
                                      ? qobject_cast<QMessageBox*>(&modal)->text().toStdString()
                                      : modal.windowTitle().toStdString());
                modal.close();
                return;
            }
            kind = invoice->Header<"document_type">().GetValue();
            duplicate = invoice->Header<"duplicate">().GetValue();
            stored = invoice->GetId() != 0;
            window->reject();
        }});
        if (QAction* action = mainWindow.Action(c.command)) {
            ASSERT_TRUE(action->isEnabled()) << c.command;
            action->trigger();
        } else {
            QToolButton* button = mainWindow.ToolButton(c.command);
            ASSERT_NE(button, nullptr) << c.command;
            ASSERT_TRUE(button->isEnabled());
            button->click();
        }
        ASSERT_TRUE(GuiTest::AllModalsAnswered()) << c.command;
        EXPECT_EQ(kind, c.kind) << c.command;
        EXPECT_EQ(duplicate, c.duplicate) << c.command;
        EXPECT_FALSE(stored) << c.command;
    }
}

} // namespace
