// Every sale window that shows the items grid with its "WZ" button, opened on a new document
// against a real kvserver on 127.0.0.1: the grid's buttons take mnemonics among the window's own,
// WZ included, and no two shown texts share one.
#include "SaleWindowOverKvserver.h"

#include "client/sales/editor/MarginInvoiceWnd.h"
#include "client/sales/editor/ReceiptWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QToolButton>


namespace SalesEditorTest {
namespace {

template <typename TWindow, Gxdataspace::TDocumentType Kind>
class TGridMnemonicsOverKvserver : public TSaleWindowOverKvserver<TWindow, Kind>
{
protected:
    void StoreProductsAndSettings() override
    {
        this->settings.SellerName = "Hurtownia „Żuraw” sp. z o.o.";
        this->settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        this->settings.SellerNIP = "1234563218";
        this->settings.SeqNoMode = 2;
    }

    // The window opened on a new document: WZ shown with a mnemonic, none taken twice.
    void ExpectNoClash()
    {
        TWindowHostEditor host(*this->window);
        host.drive = [&] {
            const Clientdocuments::TProductsGridFrame& grid = this->Grid();
            const QToolButton& gdn = GuiTest::Child<QToolButton>(grid, "BGDN");
            ASSERT_TRUE(gdn.isVisibleTo(this->window.get()));
            EXPECT_FALSE(GuiTest::MnemonicOf(gdn.text()).isNull()) << gdn.text().toStdString();
            GuiTest::ExpectNoSharedMnemonic(*this->window);
            // Nothing typed: it closes without a question.
            this->window->reject();
        };
        EXPECT_EQ(this->NewDocument(host), 0u);
    }
};

using VatInvoiceGridMnemonics =
    TGridMnemonicsOverKvserver<Clientsales::TRegularInvoiceWnd, Protocol::Code(Protocol::TDocumentKind::Vat)>;
using MarginInvoiceGridMnemonics =
    TGridMnemonicsOverKvserver<Clientsales::TMarginInvoiceWnd, Gxdataspace::TMarginInvoice::Kind>;
using ReceiptGridMnemonics = TGridMnemonicsOverKvserver<Clientsales::TReceiptWnd, Gxdataspace::TReceipt::Kind>;

TEST_F(VatInvoiceGridMnemonics, WzHasAFreeMnemonic) { ExpectNoClash(); }
TEST_F(MarginInvoiceGridMnemonics, WzHasAFreeMnemonic) { ExpectNoClash(); }
TEST_F(ReceiptGridMnemonics, WzHasAFreeMnemonic) { ExpectNoClash(); }

} // namespace
} // namespace SalesEditorTest
