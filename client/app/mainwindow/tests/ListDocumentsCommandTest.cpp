// The documents the dictionaries' lists start, through the main window's windows over a real
// kvserver: a VAT invoice from the customers list opens in the invoice window for the selected
// customer, a payment receipt in the cash slip window for it, and a VAT invoice from the products
// list with one row per marked product; every command of both lists has its window registered, and
// so has the price list, whose clone opens in its window without a name.
#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/commons/documentfactories/DictionaryClones.h"
#include "client/dictionaries/pricelists/PriceListWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/dictionaries/rules/ListDocuments.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QCoreApplication>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ListDocumentsCommandTesting {
namespace {

using namespace Velmocommons;

// Saves one customer and two products straight into the store, then starts documents from the
// dictionaries' lists and looks into the modal window each one brings up. The handler for that
// window is queued with AnswerModals before the command is triggered, since the window comes up
// while the trigger is still running. A handler made by Inspect copies what it needs into the
// test's locals and closes the window. The expectations on those copies come after
// AllModalsAnswered has shown that the window really came.
class ListDocumentsCommand : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    void SetUp() override
    {
        TMainWindowOverKvserver::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the seeding would go on over a fixture that is not ready.
        if (HasFatalFailure())
            return;
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue("Hurtownia Żuraw");
        customer.Prop<"address">().SetValue("ul. Łąkowa 3, Gdańsk");
        // Stored before a test opens the customers list; the key is what SelectByKey later finds
        // the row by.
        customerId = ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0});
        for (const char* name : {"Śruba M8", "Młotek"}) {
            Gxdataspace::TProduct product;
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(100000));
            productIds.push_back(
                static_cast<std::uint32_t>(ConnectionTest::Seed().Save(product, {.dictionaryParam = 1})));
        }
    }

    // Triggers the command and returns the first open window of the wanted type, so it relies on
    // one list of that type being open. The result is a reference and cannot say "none"; a list
    // that did not open ends the test by the exception instead.
    template <typename TList> TList& OpenList(const char* command)
    {
        mainWindow.Action(command)->trigger();
        for (TListWindow* window : xdi.Windows()) {
            if (auto* list = dynamic_cast<TList*>(window)) {
                return *list;
            }
        }
        throw std::logic_error("the list did not open");
    }

    // What the modal document window was given, then closed without saving.
    template <typename TWindow, typename TDocument>
    GuiTest::TModalAction Inspect(const std::function<void(const TDocument&)>& check)
    {
        // The check is captured by copy because the handler runs after Inspect has returned. What
        // the check itself captures by reference must live until the command's trigger is over, as
        // the tests' locals do.
        return [check](QWidget& modal) {
            auto* window = dynamic_cast<TWindow*>(&modal);
            // A window of another type leaves the document null as well, so the one test below
            // covers both a wrong window and a wrong document in the right one.
            auto* document = window != nullptr ? dynamic_cast<TDocument*>(window->Object()) : nullptr;
            if (document == nullptr) {
                ADD_FAILURE() << "not the document's window: " << modal.metaObject()->className();
                // Closed on the failure path too, or the modal window would keep the trigger from
                // returning.
                modal.close();
                return;
            }
            check(*document);
            window->reject();
        };
    }

    std::uint32_t customerId = 0;
    std::vector<std::uint32_t> productIds;
};

TEST_F(ListDocumentsCommand, EveryCommandOfTheListsHasItsWindow)
{
    TDocumentWindows& documents = mainWindow.Registry().Documents();
    // Looks only at the registration and opens nothing; a command whose type has no window is
    // named by its action in the failure.
    for (const auto table : {Clientdictionaries::CustomerListDocuments(), Clientdictionaries::ProductListDocuments()}) {
        for (const Clientdictionaries::TListDocument& document : table) {
            EXPECT_TRUE(documents.Has(document.typeId)) << document.action;
        }
    }
}

TEST_F(ListDocumentsCommand, TheCustomersListStartsAnInvoiceAndAPaymentReceiptForItsCustomer)
{
    auto& list = OpenList<Clientdictionaries::TCustomersListWnd>("ARecipientList");
    list.Frame().SelectByKey(customerId);
    // The selection was made from code, so the actions are refreshed before their enabled state is
    // asserted.
    list.UpdateActions();
    ASSERT_TRUE(list.Action("ANewVAT")->isEnabled());
    std::string recipient;
    std::uint32_t kind = 0;
    GuiTest::AnswerModals({Inspect<Clientsales::TRegularInvoiceWnd, Gxdataspace::TRegularInvoice>(
        [&](const Gxdataspace::TRegularInvoice& invoice) {
            kind = invoice.Header<"document_type">().GetValue();
            recipient = invoice.GetRecipient()->Prop<"name">().GetValue();
        })});
    list.Action("ANewVAT")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(kind, 1u);
    EXPECT_EQ(recipient, "Hurtownia Żuraw");

    // Cleared so that the second expectation cannot be met by the kind the invoice left here.
    kind = 0;
    GuiTest::AnswerModals({Inspect<Clientaccountingdocs::TPaymentReceiptWnd, Gxdataspace::TPaymentReceipt>(
        [&](const Gxdataspace::TPaymentReceipt& receipt) { kind = receipt.Header<"document_type">().GetValue(); })});
    list.Action("ANewKP")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(kind, Gxdataspace::KindCashReceived);
}

TEST_F(ListDocumentsCommand, TheProductsListStartsAnInvoiceWithARowPerMarkedProduct)
{
    auto& list = OpenList<Clientdictionaries::TProductsListWnd>("AProductList");
    list.Frame().List().selectAll();
    list.UpdateActions();
    ASSERT_TRUE(list.Action("ANewVAT")->isEnabled());
    std::vector<std::string> rows;
    GuiTest::AnswerModals({Inspect<Clientsales::TRegularInvoiceWnd, Gxdataspace::TRegularInvoice>(
        [&](const Gxdataspace::TRegularInvoice& invoice) {
            for (int i = 0; i < invoice.GetRecords()->GetItemCount(); ++i) {
                rows.push_back(invoice.GetRecords()->GetRecord(i)->GetProduct()->Prop<"name">().GetValue());
            }
        })});
    list.Action("ANewVAT")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The order in which the marked products become rows is not part of the check. Sorting goes by
    // bytes, so the "M" of "Młotek" comes before the first UTF-8 byte of "Ś"; a product added
    // twice would still show as a third entry.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"Młotek", "Śruba M8"}));
}

TEST_F(ListDocumentsCommand, AClonedPriceListOpensInThePriceListWindowWithoutItsName)
{
    Gxdataspace::TPriceList stored;
    stored.Prop<"name">().SetValue("Hurt");
    const std::uint32_t id = ConnectionTest::Seed().Save(stored, {.dictionaryParam = 0});
    ASSERT_NE(id, 0u);
    // Differs from both the stored "Hurt" and the expected name, so a handler that never ran
    // cannot pass for a cleared name.
    std::string name = "<not shown>";
    GuiTest::AnswerModals({Inspect<Clientdictionaries::TPriceListWnd, Gxdataspace::TPriceList>(
        [&name](const Gxdataspace::TPriceList& clone) { name = clone.Prop<"name">().GetValue(); })});
    // No list command is involved: Make is given the function that builds the clone, and the id
    // goes into it by value.
    mainWindow.Registry().Documents().Make(mainWindow, [id](const Clientcommons::TFactoryContext& context) {
        return Clientcommons::ClonePriceList(id, context);
    });
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(name, "");
}

} // namespace
} // namespace ListDocumentsCommandTesting
