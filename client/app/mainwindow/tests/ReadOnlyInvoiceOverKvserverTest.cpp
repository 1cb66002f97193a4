// An invoice that KSeF accepted, opened from the invoices list by Enter over a real kvserver, may
// only be read: Ctrl+S does nothing (the window stays, asks nothing and the server keeps the
// invoice as it was), and the grid's row-move, delete and view buttons are disabled, as the rest
// of its form is.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/KsefStatus.h"
#include "testsupport/client/KsefStatusSeed.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace ReadOnlyInvoice {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

class ReadOnlyInvoiceOverKvserver : public TWindowsOverKvserver
{
protected:
    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(ReadOnlyInvoiceOverKvserver, CtrlSDoesNothingAndTheGridsRowButtonsAreDisabled)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/9/2026");
    invoice.Header<"document_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
    invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    invoice.Header<"base_currency">().SetValue(1u);
    for (const char* name : {"Przegląd", "Montaż"})
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {.priceGrosze = 10000, .rate = 23, .name = name})
            ->SetInserted(true);
    // The server takes a KSeF status only along the steps of KSeF's operations.
    const std::uint32_t id = ClientTest::SaveWithKsefStatus(invoice, Protocol::TKsefStatus::Accepted);
    ASSERT_GT(id, 0u);
    ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));

    bool checked = false;
    GuiTest::AnswerModals({[&checked](QWidget& modal) {
        const GuiTest::TClosedAtEnd closer(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_FALSE(GuiTest::Child<QPushButton>(modal, "BSave").isEnabled()) << "the invoice may be saved";
        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(modal, "ProductsGridFrame");
        ASSERT_EQ(grid.GetItemCount(), 2);
        for (const char* name : {"BUp", "BDown", "BDelete", "BSort"}) {
            SCOPED_TRACE(name);
            const auto& button = GuiTest::Child<QToolButton>(grid, name);
            EXPECT_FALSE(button.isEnabled());
            // Its icon as a disabled button draws it, not as an enabled one.
            const QIcon& icon = button.icon();
            EXPECT_NE(icon.pixmap(button.iconSize(), QIcon::Disabled).toImage(),
                      icon.pixmap(button.iconSize(), QIcon::Normal).toImage())
                << "drawn enabled";
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("accepted_invoice")));
        // Ctrl+S from wherever the focus is: nothing to save, nothing asked. A question it asks
        // is closed, which answers No.
        QString asked;
        GuiTest::AnswerModals({[&asked](QWidget& question) {
            asked = question.metaObject()->className();
            if (auto* box = qobject_cast<QMessageBox*>(&question))
                asked = box->text();
            question.close();
        }});
        Press(Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(asked.isEmpty()) << "Ctrl+S asked: " << asked.toStdString();
        GuiTest::ForgetUnansweredModals();
        EXPECT_TRUE(modal.isVisible()) << "Ctrl+S closed the invoice";
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);
        checked = true;
    }});
    mainWindow->Action("AInvoiceList")->trigger();
    auto* list =
        dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(mainWindow->Registry().Shown("InvoicesListWnd"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(GuiTest::TabTo(list->Frame().List()));
    Press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
    EXPECT_TRUE(checked);

    Gxdataspace::TRegularInvoice stored;
    stored.SetId(id);
    seed.Load(stored);
    EXPECT_EQ(stored.KsefStatus(), Protocol::TKsefStatus::Accepted);
    EXPECT_EQ(stored.GetRecords()->GetItemCount(), 2);
}

} // namespace
} // namespace ReadOnlyInvoice
