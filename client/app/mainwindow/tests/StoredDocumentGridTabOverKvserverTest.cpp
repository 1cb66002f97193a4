// A stored invoice and a stored correction, each opened from the invoices list that the window
// registry shows, over a real kvserver, the invoice with a row: Tab from the window's first control reaches the items grid
// within one round of the window, as in a new document.
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

class StoredDocumentGridTab : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    // Opens the stored document of the kind from the list by Enter and presses Tab in it at most
    // limit times: whether the focus came into the items grid of so many rows, and where it went.
    void ExpectTabReachesTheGrid(std::uint32_t id, std::uint32_t kind, int limit, int rows)
    {
        mainWindow.Registry().Open("InvoicesListWnd");
        auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(mainWindow.Registry().Shown("InvoicesListWnd"));
        ASSERT_NE(list, nullptr);
        list->SetViewKind(kind);
        list->Frame().SelectByKey(id);
        ASSERT_EQ(list->Frame().GetSelectedCount(), 1);
        bool opened = false;
        GuiTest::AnswerModals({[&opened, limit, rows](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* grid = modal.findChild<Clientdocuments::TProductsGridFrame*>(QStringLiteral("ProductsGridFrame"));
            if (grid == nullptr) {
                modal.close();
                FAIL() << "no items grid in " << modal.metaObject()->className();
            }
            opened = true;
            EXPECT_TRUE(grid->ListView().isVisible());
            std::vector<QWidget*> visited;
            bool reached = false;
            for (int press = 0; press < limit && !reached; ++press) {
                QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &modal;
                QTest::keyClick(focus, Qt::Key_Tab);
                visited.push_back(QApplication::focusWidget());
                reached = QApplication::focusWidget() != nullptr && grid->ListView().isAncestorOf(QApplication::focusWidget());
                reached = reached || QApplication::focusWidget() == &grid->ListView();
            }
            EXPECT_TRUE(reached) << "Tab goes " << GuiTest::WidgetPaths(visited).toStdString();
            // Reached, a grid with rows shows the cell its keys act on: the first row's.
            Listcontrols::TSmartListView& view = grid->ListView();
            EXPECT_EQ(view.Count(), rows);
            EXPECT_EQ(view.Items().SelectedCell().item, rows > 0 ? 0 : -1);
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, modal.objectName() + QStringLiteral("_grid_reached_by_tab")));
            modal.close();
        }});
        QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(opened);
        mainWindow.Windows().DestroyAllWindows();
    }
};

// The kind of a VAT invoice, in its header and in the list.
const std::uint32_t VatKind = Protocol::Code(Protocol::TDocumentKind::Vat);

// More than the window's controls: a round of the window passes the grid at least once.
constexpr int TabLimit = 80;

TEST_F(StoredDocumentGridTab, TabReachesTheItemsGridOfAStoredInvoice)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/3/2026");
    invoice.Header<"document_type">().SetValue(VatKind);
    invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    invoice.Header<"base_currency">().SetValue(1u);
    GxdataspaceTest::AddRow(*invoice.GetRecords(), {.priceGrosze = 10000, .rate = 23, .name = "Przegląd"})->SetInserted(true);
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(id, 0u);
    ExpectTabReachesTheGrid(id, VatKind, TabLimit, 1);
}

TEST_F(StoredDocumentGridTab, TabReachesTheItemsGridOfAStoredCorrection)
{
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"serial_no">().SetValue("KOR/3/2026");
    correction.Header<"document_type">().SetValue(Gxdataspace::TCrtInvoice::Kind);
    correction.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    correction.Corrected<"ci_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
    correction.Corrected<"ci_serial_no">().SetValue("FV/1/2026");
    const std::uint32_t id = ConnectionTest::Seed().Save(correction);
    ASSERT_GT(id, 0u);
    ExpectTabReachesTheGrid(id, Gxdataspace::TCrtInvoice::Kind, TabLimit, 0);
}

} // namespace
