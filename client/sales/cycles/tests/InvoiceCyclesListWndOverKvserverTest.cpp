// The cycles list against a real kvserver on 127.0.0.1: New asks the kind (VAT / VAT MP /
// proforma) and opens a VAT cycle whose template has one empty row; typed and saved, it is listed
// with its kind, currency and purchaser count, selected; Clone is enabled for one selected row only
// and opens the copy without its description; saved, the clone is listed and selected. A cancelled
// kind choice opens nothing. Drawn at 100 % and 200 %.
#include "client/sales/cycles/InvoiceCyclesListWnd.h"

#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/cycles/InvoiceCycleCreateWnd.h"
#include "client/sales/cycles/InvoiceCycleWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// The members hold one set of windows per test. The same editor and kindChoice objects serve both
// New and Clone, so the tests can tell by address which window has opened.
class InvoiceCyclesListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function only. The macro makes
        // this one stop as well, so no window is built on a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // The seller is put into the settings before the two windows that receive them are built.
        ClientTest::UseTestSeller(settings);
        editor = std::make_unique<TInvoiceCycleWnd>(server.recorder, settings, productsPick, customersPick);
        list = std::make_unique<TInvoiceCyclesListWnd>(server.recorder, settings, *editor, kindChoice);
        list->resize(760, 380);
        list->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        // The query is prepared and run here, so every test starts from a loaded list instead of
        // waiting for one.
        list->PrepareQuery();
        list->RunQuery();
    }

    // The name has to be the object name of a QAction below the list window, as the result is
    // dereferenced at once.
    QAction& Action(const char* name) const { return *list->findChild<QAction*>(QString::fromLatin1(name)); }
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*editor, name); }

    // The cycle window's description typed and its template's row named, then saved.
    void TypeAndSave(const QString& description)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(*editor));
        auto& edit = Part<QLineEdit>("EDescription");
        edit.setFocus();
        // Selecting everything makes the typed text replace what the field holds, so the helper
        // serves a new cycle and a clone alike.
        edit.selectAll();
        GuiTest::TypeText(&edit, description);
        auto& grid = Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame");
        Listcontrols::TSmartListView& rows = grid.ListView();
        // Takes the first row, so the grid must hold at least one before this is called.
        rows.Items().Select(rows.Items().GetItems(0), grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name));
        rows.setFocus();
        // The first letter goes to the list itself and opens the cell's editor. The editor then
        // has the focus, so the rest is sent to the focus widget, and the cell ends up with
        // "Serwis kotłowni".
        GuiTest::TypeText(&rows, QStringLiteral("S"));
        ASSERT_TRUE(rows.Editing());
        GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("erwis kotłowni"));
        // Return ends the cell's edit before Save is clicked, so the name is in the row and not
        // still in the open cell editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(editor->BSave, Qt::LeftButton);
    }

    // The order of these members matters: productsPick is given productEditor, and customersPick
    // is given customerEditor and customersView, so those come first. Destruction runs the other
    // way, which removes the list before the editor it opens and both before the pick windows.
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.connection};
    Clientdictionaries::TProductsPickWnd productsPick{server.recorder, productEditor};
    Clientdictionaries::TCustomerWnd customerEditor{server.connection};
    Clientdictionaries::TCustomersListViewWnd customersView;
    Clientdictionaries::TCustomersPickWnd customersPick{server.recorder, customerEditor, customersView};
    TInvoiceCycleCreateWnd kindChoice;
    // These two are pointers because they can be built only in SetUp, once the server and the
    // seller's settings are ready.
    std::unique_ptr<TInvoiceCycleWnd> editor;
    std::unique_ptr<TInvoiceCyclesListWnd> list;
};

// Handlers are queued before each trigger() because the modal windows open and close inside that
// call. What a handler sees is carried out in captured locals and checked afterwards. An ASSERT in
// a handler leaves that handler only, so the checks after the trigger also have to catch a handler
// that stopped early.
TEST_F(InvoiceCyclesListWndOverKvserver, ANewCycleAndItsCloneAreListedAndSelected)
{
    // A cancelled kind choice opens no cycle window.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &kindChoice);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    Action("ANew").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(list->Frame().GetRecordCount(), 0);

    // Zero is a failing value for all three, so a handler that never ran cannot pass the checks
    // below.
    int templateRows = 0;
    std::uint32_t kind = 0;
    std::uint32_t cycleId = 0;
    // The handlers stand in the order the windows open: first the kind choice, then the cycle
    // window.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_EQ(&modal, &kindChoice);
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("InvoiceCycleCreateWnd")));
                               // Return is sent to the dialog, not to the radio button. The kind
                               // read in the next handler shows which choice was taken.
                               GuiTest::Child<QRadioButton>(modal, "RBVAT").setFocus();
                               QTest::keyClick(&modal, Qt::Key_Return);
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, editor.get());
                               // A cast to a reference throws when the object has another type, so
                               // a wrong kind of document cannot be read by mistake.
                               auto& cycle = dynamic_cast<Gxdataspace::TInvoiceCycle&>(*editor->Object());
                               // The kind and the row count are read before anything is typed, so
                               // they describe the template as it opened.
                               kind = cycle.Prop<"document_type">().GetValue();
                               templateRows = Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame").GetItemCount();
                               ASSERT_NO_FATAL_FAILURE(TypeAndSave(QStringLiteral("Serwis kotłowni – Łódź")));
                               // Read after the save, which gives the cycle its id. If the typing
                               // failed, this line is skipped and cycleId stays 0.
                               cycleId = editor->FObjectId;
                           }});
    Action("ANew").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(kind, 1u) << "VAT";
    EXPECT_EQ(templateRows, 1) << "one empty row";
    ASSERT_GT(cycleId, 0u);
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);
    // The test has selected nothing so far, so this selection comes from the New action itself.
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{cycleId});
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("InvoiceCyclesListWnd")));

    list->Frame().List().clearSelection();
    // Called by hand so that the action's state matches the cleared selection at the moment it is
    // checked.
    list->UpdateActions();
    EXPECT_FALSE(Action("AClone").isEnabled()) << "no row selected";
    list->Frame().SelectByKey(cycleId);
    list->UpdateActions();
    ASSERT_TRUE(Action("AClone").isEnabled());
    // An empty description is the expected result, so the start value must be something else.
    // Otherwise a handler that never ran would pass.
    QString cloneDescription = QStringLiteral("(not shown)");
    std::uint32_t cloneId = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        // Has to be read before TypeAndSave overwrites the field.
        cloneDescription = Part<QLineEdit>("EDescription").text();
        ASSERT_NO_FATAL_FAILURE(TypeAndSave(QStringLiteral("Serwis kotłowni – Kraków")));
        cloneId = editor->FObjectId;
    }});
    Action("AClone").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(cloneDescription, QString()) << "the clone's description is the user's own";
    ASSERT_GT(cloneId, 0u);
    // A different id, together with the count of 2, shows that the clone was stored as a new cycle
    // and not over its source.
    EXPECT_NE(cloneId, cycleId);
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{cloneId});
    // Loaded into a fresh object from the store, so the values come from what was saved and not
    // from the window.
    Gxdataspace::TInvoiceCycle clone;
    clone.SetId(cloneId);
    ConnectionTest::Seed().Load(clone);
    EXPECT_EQ(clone.Prop<"description">().GetValue(), "Serwis kotłowni – Kraków");
    EXPECT_EQ(clone.Prop<"document_type">().GetValue(), 1u);
}

} // namespace
