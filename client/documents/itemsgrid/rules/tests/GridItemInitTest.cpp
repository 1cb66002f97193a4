// A picked product fills the new item of every grid mode: its copy of the product and quantity 1.
#include "GridRulesFixture.h"

#include "client/documents/itemsgrid/rules/GridItemInit.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/itemsgrid/rules/ItemsGridRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"

namespace {

using namespace Clientdocuments;

// Takes one picked product through the same steps for several kinds of document: attach the rules
// to the list, add an item, fill it with InitGridItem, then read the row back through TGridRow.
// Attaching comes first, because InitGridItem is given the mode and the document that the rules
// hold afterwards. The product and the settings are shared by the whole test, and SetUp fills the
// product before the test body runs. The rules live inside Check and are gone before the document
// they were attached to.
class GridItemInit : public ClientsalesTest::GridRulesTest
{
protected:
    // Adds an item to the list as the grid does and fills it from the product.
    void Check(Datacore::TBasicObjectList& list)
    {
        TItemsGridRules rules;
        // A failed ASSERT returns from Check alone, so the remaining documents are still tried;
        // the caller's SCOPED_TRACE names the one that failed.
        ASSERT_TRUE(rules.Attach(&list));
        Datacore::TBasicDataObject* item = list.AddNew();
        ASSERT_NE(rules.Document(), nullptr);
        InitGridItem(rules.Mode(), *item, &product, *rules.Document(), settings);
        const std::vector<Datacore::TBasicDataObject*> rows = rules.RowObjects();
        ASSERT_FALSE(rows.empty());
        // The last row is the new item. A correction item gives two rows, before and after, so
        // there it is the after row that must show the product.
        const Datacore::TBasicDataObject& row = *rows.back();
        EXPECT_EQ(TGridRow(row).Product()->Prop<"name">().GetValue(), "Śruba M8");
        EXPECT_DOUBLE_EQ(TGridRow(row).Quantity()->Prop<"value">().GetValue(), 1.0);
    }

    Companysettings::TMySettings settings;
    void SetUp() override
    {
        product.SetId(3);
        product.Prop<"name">().SetValue("Śruba M8");
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(1u);
        product.Prop<"net_price">().SetValue(GxdataspaceTest::Grosze(125));
        // Comes last, once the rate, calc_by and the net price are set.
        product.RecalculateDependentPrice();
    }

    Gxdataspace::TProduct product;
};

TEST_F(GridItemInit, EveryModeTakesThePickedProduct)
{
    {
        SCOPED_TRACE("VAT invoice");
        Check(*document.records);
    }
    {
        SCOPED_TRACE("receipt");
        Gxdataspace::TReceipt receipt;
        Check(*receipt.GetRecords());
    }
    {
        SCOPED_TRACE("margin invoice");
        Gxdataspace::TMarginInvoice margin;
        Check(*margin.GetRecords());
    }
    {
        SCOPED_TRACE("order");
        Gxdataspace::TOrder order;
        Check(*order.GetItems());
    }
    {
        SCOPED_TRACE("correction");
        Gxdataspace::TCrtInvoice correction;
        Check(*correction.GetRecords());
    }
}

} // namespace
