// A product's suppliers against a real kvserver on 127.0.0.1: two suppliers picked on the product
// window's suppliers tab (a second pick of one adds nothing) are saved with the product; the
// products list's supplier dialog over three products creates an assignment with the chosen
// supplier, removes it after its question, and removes all; drawn at 100 % and 200 %.
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductToSupplierAssignmentsFrame.h"
#include "client/dictionaries/products/ProductToSupplierAssignmentsWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace ProductSuppliersTesting {
namespace {

using namespace Clientdictionaries;

// Seeds three customers and three products before a test, and holds one customers pick window that
// the product editor and the suppliers dialog share. Results are read back from the store, not
// from the windows under test.
class ProductSuppliersOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function only; the macro ends this
        // one too, so nothing is seeded without a server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // The relation decides who the pick window offers: opened with range 2 it lists the
        // customers of relation 2 and 3 and leaves out the one of relation 1.
        const struct
        {
            const char* name;
            std::uint32_t relation;
        } customers[] = {{"Hurtownia Żuraw", 2}, {"Dostawca Bóbr", 3}, {"Sklep Ala", 1}};
        for (const auto& [name, relation] : customers) {
            Gxdataspace::TCustomer customer;
            customer.Prop<"name">().SetValue(name);
            // The first customer alone gets a VAT ID, which the dialog test later expects beside
            // the name and address.
            customer.Prop<"nip">().SetValue(relation == 2 ? "5260001246" : "");
            customer.Prop<"address">().SetValue("ul. Łąkowa 3\r\n00-950 Warszawa");
            customer.Prop<"relation">().SetValue(relation);
            customerIds.push_back(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}));
            // An id of 0 ends the set-up, and with it the test, since the picks below go by these
            // ids.
            ASSERT_NE(customerIds.back(), 0u);
        }
        for (const char* name : {"Śruba M8", "Młotek", "Gwóźdź"}) {
            Gxdataspace::TProduct product;
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            productIds.push_back(
                static_cast<std::uint32_t>(ConnectionTest::Seed().Save(product, {.dictionaryParam = 1})));
        }
    }

    // Loads a fresh product by its id, so only what was really saved counts. The set hides a
    // supplier stored twice; the check against doubles is the item count of the frame.
    std::set<std::uint32_t> StoredSuppliers(std::uint32_t productId)
    {
        Gxdataspace::TProduct product;
        product.SetId(productId);
        ConnectionTest::Seed().Load(product);
        std::set<std::uint32_t> suppliers;
        for (int i = 0; i < product.GetSuppliers()->GetItemCount(); ++i) {
            suppliers.insert(product.GetSuppliers()->GetItem(i)->Prop<"supplier">().GetValue());
        }
        return suppliers;
    }

    // Picks the customers of the ids in the pick window by Enter; the range it was opened with.
    GuiTest::TModalAction PickCustomers(std::vector<std::uint32_t> ids, int& range)
    {
        // Runs later, when the window opens: ids is copied because the parameter is gone by then,
        // while range is a reference, so the caller's variable must outlive the modal. The list is
        // reached through the fixture's pick, which has to be the window that opens.
        return [this, ids, &range](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            range = pick.RelationRange;
            QTableView& list = pick.Frame().List();
            list.clearSelection();
            for (const std::uint32_t id : ids) {
                pick.Frame().SelectByKey(id);
            }
            // For two or more ids the whole list is selected, so this picks the right customers
            // only if the list shows exactly those. That holds for the first two ids at range 2; a
            // further supplier in the seed would be picked as well.
            if (ids.size() > 1) {
                list.selectAll();
            }
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Return);
        };
    }

    // The order matters: pick is built with references to customerEditor and view, so both come
    // before it and are destroyed after it.
    TCustomerWnd customerEditor{server.connection};
    TCustomersListViewWnd view;
    TCustomersPickWnd pick{server.recorder, customerEditor, view};
    std::vector<std::uint32_t> customerIds;
    std::vector<std::uint32_t> productIds;
};

TEST_F(ProductSuppliersOverKvserver, TwoSuppliersPickedOnTheProductsTabAreSavedWithIt)
{
    TProductWnd editor{server.connection};
    // Without this provider the suppliers tab stays hidden. It must be given before SetEditMode,
    // as the tab is expected to be visible once the editor is open.
    editor.SetSuppliersPick([this]() -> TCustomersPickWnd& { return pick; });
    // The id goes first: SetEditMode fills the controls for the product that FObjectId names.
    editor.FObjectId = productIds[0];
    editor.SetEditMode(1);
    editor.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    auto& pages = GuiTest::Child<QTabWidget>(editor, "PGC");
    QWidget& tab = GuiTest::Child<QWidget>(editor, "TSSuppliers");
    ASSERT_TRUE(pages.isTabVisible(pages.indexOf(&tab)));
    pages.setCurrentWidget(&tab);
    auto& frame = GuiTest::Child<TProductToSupplierAssignmentsFrame>(editor, "SuppliersFrame");
    auto& add = GuiTest::Child<QToolButton>(frame, "BDictionary");
    EXPECT_EQ(GuiTest::WithoutMnemonic(add.text()), QStringLiteral("Dodaj..."));

    int range = 0;
    // The answer is queued before the key press, because the press does not return until the pick
    // window is closed.
    GuiTest::AnswerModals({PickCustomers({customerIds[0], customerIds[1]}, range)});
    add.setFocus();
    QTest::keyClick(&add, Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(range, 2) << "suppliers only";
    ASSERT_EQ(frame.GetItemCount(), 2);
    // The first supplier is on the tab already, so the count has to stay at 2, not grow to 3.
    GuiTest::AnswerModals({PickCustomers({customerIds[0]}, range)});
    QTest::keyClick(&add, Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(frame.GetItemCount(), 2) << "a supplier of the product is not added twice";
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("ProductWndSuppliers")));

    editor.BSave->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(StoredSuppliers(productIds[0]), (std::set<std::uint32_t>{customerIds[0], customerIds[1]}));
}

// One dialog serves four showings in a row: create for three products, create for one, remove one
// supplier, remove all. Each step starts from the assignments the step before left in the store.
TEST_F(ProductSuppliersOverKvserver, TheListsDialogCreatesAndRemovesAssignmentsOfThreeProducts)
{
    TProductWnd productEditor{server.connection};
    TProductToSupplierAssignmentsWnd dialog{server.recorder, pick};
    TProductsListWnd list(server.recorder, productEditor);
    list.SupplierAssignments = [&dialog]() -> TProductToSupplierAssignmentsWnd& { return dialog; };
    list.resize(list.sizeHint());
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    list.Frame().List().selectAll();
    // QAction::trigger does nothing on a disabled action, so the actions are refreshed after the
    // selection and the command is checked before it is triggered.
    list.UpdateActions();
    QAction& command = *list.Action("ASuppliers");
    ASSERT_TRUE(command.isEnabled());
    EXPECT_EQ(GuiTest::WithoutMnemonic(command.text()), QStringLiteral("Dostawcy..."));
    auto& execute = GuiTest::Child<QPushButton>(dialog, "BOK");

    // Create: Execute waits for the supplier, who comes with the name, VAT ID and address.
    int range = 0;
    // Starts as true so that the check after the dialog fails if the action never ran.
    bool executeBeforePick = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(GuiTest::Child<QRadioButton>(dialog, "RBCreateNewAssignment").isChecked());
        executeBeforePick = execute.isEnabled();
        // The pick window opens from inside the dialog, so its answer is queued here, while the
        // dialog is already up and just before the button is pressed.
        GuiTest::AnswerModals({PickCustomers({customerIds[0]}, range)});
        auto& choose = GuiTest::Child<QPushButton>(dialog, "BSupplier");
        choose.setFocus();
        QTest::keyClick(&choose, Qt::Key_Space);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(dialog, "EName").text(), QStringLiteral("Hurtownia Żuraw"));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(dialog, "ENIP").text(), QStringLiteral("5260001246"));
        // The address was stored with CR LF; the text edit gives its lines back parted by a single
        // LF.
        EXPECT_EQ(GuiTest::Child<QPlainTextEdit>(dialog, "MAddress").toPlainText(),
                  QStringLiteral("ul. Łąkowa 3\n00-950 Warszawa"));
        EXPECT_TRUE(execute.isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("ProductToSupplierAssignmentsWnd")));
        execute.setFocus();
        QTest::keyClick(&execute, Qt::Key_Return);
    }});
    command.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(executeBeforePick);
    EXPECT_EQ(range, 2);
    for (const std::uint32_t product : productIds) {
        EXPECT_EQ(StoredSuppliers(product), std::set<std::uint32_t>{customerIds[0]}) << product;
    }

    // A second creation with another supplier on the first product only; then the removal of
    // the first supplier, asked first: No keeps the dialog, Yes removes.
    list.Frame().List().clearSelection();
    // Only the first product is selected now, so the other two keep the first supplier alone.
    list.Frame().SelectByKey(productIds[0]);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::AnswerModals({PickCustomers({customerIds[1]}, range)});
        QTest::keyClick(&GuiTest::Child<QPushButton>(dialog, "BSupplier"), Qt::Key_Space);
        execute.setFocus();
        QTest::keyClick(&execute, Qt::Key_Return);
    }});
    command.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Creating adds to what is there: the first product goes from one supplier to two.
    EXPECT_EQ(StoredSuppliers(productIds[0]), (std::set<std::uint32_t>{customerIds[0], customerIds[1]}));

    list.Frame().List().selectAll();
    QString question;
    // False until the dialog is seen open after No, so an action that did not run fails the check.
    bool stillShown = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& remove = GuiTest::Child<QRadioButton>(dialog, "RBRemoveSelectedAssignment");
        remove.setFocus();
        QTest::keyClick(&remove, Qt::Key_Space);
        // The supplier of the showing before must not linger, or a removal could start with a
        // choice the user did not make this time.
        EXPECT_FALSE(execute.isEnabled()) << "no supplier chosen at this showing";
        GuiTest::AnswerModals({PickCustomers({customerIds[0]}, range)});
        QTest::keyClick(&GuiTest::Child<QPushButton>(dialog, "BSupplier"), Qt::Key_Space);
        // Execute is pressed twice: No returns to the dialog with its supplier kept, so the second
        // press needs only a Yes, queued separately after the visibility is read.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        execute.setFocus();
        QTest::keyClick(&execute, Qt::Key_Return);
        stillShown = dialog.isVisible();
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::keyClick(&execute, Qt::Key_Return);
    }});
    command.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question, QStringLiteral("Usunąć przypisania?"));
    EXPECT_TRUE(stillShown);
    // Only the chosen supplier goes: the first product drops from two to the second one, and the
    // second product, which had just the first, ends with none.
    EXPECT_EQ(StoredSuppliers(productIds[0]), std::set<std::uint32_t>{customerIds[1]});
    EXPECT_TRUE(StoredSuppliers(productIds[1]).empty());

    // Remove all: Execute needs no supplier.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& all = GuiTest::Child<QRadioButton>(dialog, "RBRemoveAllAssignments");
        all.setFocus();
        QTest::keyClick(&all, Qt::Key_Space);
        EXPECT_TRUE(execute.isEnabled());
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        execute.setFocus();
        QTest::keyClick(&execute, Qt::Key_Return);
    }});
    command.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    for (const std::uint32_t product : productIds) {
        EXPECT_TRUE(StoredSuppliers(product).empty()) << product;
    }
}

// No SetSuppliersPick here. The editor need not be shown, since isTabVisible tells the tab's own
// flag and not whether it is on screen.
TEST_F(ProductSuppliersOverKvserver, TheSuppliersTabNeedsThePickWindow)
{
    TProductWnd editor{server.connection};
    editor.FObjectId = productIds[0];
    editor.SetEditMode(1);
    auto& pages = GuiTest::Child<QTabWidget>(editor, "PGC");
    EXPECT_FALSE(pages.isTabVisible(pages.indexOf(&GuiTest::Child<QWidget>(editor, "TSSuppliers"))));
}

} // namespace
} // namespace ProductSuppliersTesting
