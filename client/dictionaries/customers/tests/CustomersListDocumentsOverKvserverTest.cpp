// The documents the customers list starts against a real kvserver on 127.0.0.1: a command stays
// off until a window edits its type and with two rows selected; a supply for a customer not marked
// as a supplier asks first (No makes nothing); the document made is for the selected customer as
// the server stored it, and its window opens over the list.
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/supplies/Supply.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace CustomersListDocumentsTesting {
namespace {

using namespace Clientdictionaries;

// Shows the customers list in a dialog with a document registry that starts empty, so each test
// decides which document types have a window. What a registered window receives is noted in shown,
// callers and recipients. The host is declared after the registry, the editor and the view, so it
// is destroyed, with the list inside it, before they are.
class CustomersListDocumentsOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // ids keeps this order: ids[0] has relation 1 and is no supplier, ids[1] has relation 2
        // and is one.
        for (const auto& [name, relation] : {std::pair{"Sklep Żabka", 1u}, std::pair{"Hurtownia Bóbr", 2u}}) {
            Gxdataspace::TCustomer customer;
            customer.Prop<"name">().SetValue(name);
            customer.Prop<"address">().SetValue("Gdańsk");
            customer.Prop<"relation">().SetValue(relation);
            ids.push_back(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}));
        }
        list = new TCustomersListWnd(server.recorder, editor, view);
        list->Documents = &documents;
        (new QVBoxLayout(&host))->addWidget(list);
        host.resize(1000, 420);
        list->PrepareQuery();
        list->RunQuery();
        host.show();
    }
    // Registers a stand-in window of the type that keeps what it was given and saves it as id 90.
    void RegisterWindow(std::uint16_t typeId)
    {
        documents.Register(typeId, [this](Datacore::TBasicDataObject& object, Clientcommons::TEditMode, QWidget& caller) {
            ++shown;
            callers.push_back(&caller);
            // The cast to a reference throws for an object that is not a document, so a wrong type
            // cannot pass as a made document.
            const auto& document = dynamic_cast<const Gxdataspace::TBasicDocument&>(object);
            // The name is copied during the call, so the notes do not depend on how long the
            // document lives.
            recipients.push_back(document.GetRecipient()->Prop<"name">().GetValue());
            object.SetId(90);
            return true;
        });
    }
    void Select(std::vector<std::uint32_t> selected)
    {
        list->Frame().List().clearSelection();
        for (const std::uint32_t id : selected) {
            list->Frame().SelectByKey(id);
        }
        // More than one id selects the whole list, whichever ids were given. That equals the
        // request only because the list has two rows; a third customer in SetUp would be selected
        // as well.
        if (selected.size() > 1) {
            list->Frame().List().selectAll();
        }
        list->UpdateActions();
    }

    Companysettings::TMySettings settings;
    Velmocommons::TDocumentWindows documents{server.recorder, settings};
    TCustomerWnd editor{server.connection};
    TCustomersListViewWnd view;
    QDialog host;
    TCustomersListWnd* list = nullptr;
    std::vector<std::uint32_t> ids;
    int shown = 0;
    std::vector<QWidget*> callers;
    std::vector<std::string> recipients;
};

TEST_F(CustomersListDocumentsOverKvserver, ACommandIsOnForOneCustomerOnceItsWindowIsRegistered)
{
    Select({ids[0]});
    EXPECT_FALSE(list->Action("ANewVAT")->isEnabled()) << "no window edits invoices yet";
    RegisterWindow(Gxdataspace::TRegularInvoice::TypeId);
    // The window is registered after the selection here, so the actions are worked out again
    // before they are read.
    list->UpdateActions();
    EXPECT_TRUE(list->Action("ANewVAT")->isEnabled());
    EXPECT_TRUE(list->Action("ANewProForma")->isEnabled()) << "the same window";
    // A window switches on only the commands of its own document type: the supply stays off while
    // invoice and pro forma are on.
    EXPECT_FALSE(list->Action("ANewSupply")->isEnabled());
    EXPECT_TRUE(list->MenuNamed("popIssue")->isEnabled());
    // As shown, with the letters the menus give their entries.
    EXPECT_EQ(Velmocommons::WithoutMnemonicMarker(list->MenuNamed("popIssue")->title()), QStringLiteral("Wystaw"));
    EXPECT_EQ(Velmocommons::WithoutMnemonicMarker(list->Action("ANewVAT")->text()), QStringLiteral("Faktura VAT..."));
    Select({ids[0], ids[1]});
    EXPECT_FALSE(list->Action("ANewVAT")->isEnabled()) << "two customers";
    EXPECT_FALSE(list->MenuNamed("popIssue")->isEnabled());
    // Triggering a disabled QAction does nothing, so the command is started directly to reach the
    // check behind the button state; shown stays 0 with two customers selected.
    list->StartDocument(*ListDocumentOf(CustomerListDocuments(), "ANewVAT"));
    EXPECT_EQ(shown, 0) << "a command started anyway does nothing";

    Select({ids[0]});
    list->Action("ANewVAT")->trigger();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(recipients.front(), "Sklep Żabka");
    EXPECT_EQ(callers.front(), list) << "the window opens over the list";
    EXPECT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("CustomersListWndDocuments")));
}

// The relation is asked about when the command starts and does not switch the action off. The
// counter tells the paths apart: No leaves it at 0, Yes makes it 1, the real supplier 2.
TEST_F(CustomersListDocumentsOverKvserver, ASupplyForACustomerNotMarkedSupplierAsksFirst)
{
    RegisterWindow(Gxdataspace::TSupply::TypeId);
    Select({ids[0]});
    ASSERT_TRUE(list->Action("ANewSupply")->isEnabled());
    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    list->Action("ANewSupply")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question, QStringLiteral("Wybrany kontrahent nie jest oznaczony jako dostawca. Kontynuować mimo to?"));
    EXPECT_EQ(shown, 0);
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list->Action("ANewSupply")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, 1);
    // A supplier is not asked about.
    Select({ids[1]});
    list->Action("ANewSupply")->trigger();
    EXPECT_EQ(shown, 2);
    // Two names for three starts: the refused one never reached the window.
    EXPECT_EQ(recipients, (std::vector<std::string>{"Sklep Żabka", "Hurtownia Bóbr"}));
}

} // namespace
} // namespace CustomersListDocumentsTesting
