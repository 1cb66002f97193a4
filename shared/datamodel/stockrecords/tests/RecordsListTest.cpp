// The list's answers about its rows, the exchange of two rows and the quantity setter.

#include "StockRecordsFixture.h"
#include "shared/datamodel/products/PriceList.h"

using namespace Gxdataspace;

namespace {

using RecordsListTest = GxdataspaceTest::StockRecordsFixture;

// The resolution follows the number of decimals in the value: 2.5 gives 1 and 0.125 gives 3, while
// the whole number 3.0 gives -1 rather than 0.
TEST_F(RecordsListTest, SetQuantityKeepsTheDecimalsOfTheValue)
{
    TMaterial& row = AddRow("a", 2.5);
    EXPECT_DOUBLE_EQ(row.GetQuantityObject()->Prop<"value">().GetValue(), 2.5);
    EXPECT_EQ(row.GetQuantityObject()->Prop<"resolution">().GetValue(), 1);
    row.SetQuantity(3.0);
    EXPECT_EQ(row.GetQuantityObject()->Prop<"resolution">().GetValue(), -1);
    row.SetQuantity(0.125);
    EXPECT_EQ(row.GetQuantityObject()->Prop<"resolution">().GetValue(), 3);
}

TEST_F(RecordsListTest, SwapMovesStockValuesWithTheProducts)
{
    // The two rows differ in each value that is checked, so a member left out of the exchange
    // shows up.
    TMaterial& first = AddRow("a", 1, 11, 1.5);
    TMaterial& second = AddRow("b", 2, 22, 2.5);
    first.shortage = true;
    first.stockPurchasePrice = Velmocommons::Currency::FromScaled(10000);
    second.stockPurchasePrice = Velmocommons::Currency::FromScaled(20000);
    rows.SwapItemValues(0, 1);
    EXPECT_EQ(Row(0).GetProduct()->Prop<"name">().GetValue(), "b");
    EXPECT_EQ(Row(0).stockItemId, 22u);
    EXPECT_DOUBLE_EQ(Row(0).availableQuantity, 2.5);
    EXPECT_FALSE(Row(0).shortage);
    EXPECT_EQ(Row(1).stockItemId, 11u);
    EXPECT_TRUE(Row(1).shortage);
    // The purchase prices stay with their positions, although the stock item ids beside them have
    // changed places.
    EXPECT_EQ(Row(0).stockPurchasePrice.Scaled(), 10000);
    EXPECT_EQ(Row(1).stockPurchasePrice.Scaled(), 20000);
}

TEST_F(RecordsListTest, AnswersAboutRowsNotDeleted)
{
    // With no rows the fiscal question is answered with true, and index 0 is already out of range.
    EXPECT_TRUE(rows.AllProductsFiscal());
    EXPECT_EQ(rows.GetRecordAt(0), nullptr);
    AddRow("  Śruba M6 ", 1, 3);
    // Negative quantity and stock item 4 on a deleted row: if it were counted, the stock record
    // count and both quantity answers below would come out differently.
    AddRow("x", -1, 4).SetDeleted(true);
    AddRow("y", 0, 0);
    EXPECT_EQ(rows.CountStockRecords(), 1);
    EXPECT_FALSE(rows.HasNegativeQuantity());
    EXPECT_FALSE(rows.HasStockRecordWithoutQuantity());
    // The row had quantity 0 all along; only the stock item makes it a stock record without
    // quantity.
    Row(2).stockItemId = 9;
    EXPECT_TRUE(rows.HasStockRecordWithoutQuantity());
    Row(2).SetQuantity(-0.5);
    EXPECT_TRUE(rows.HasNegativeQuantity());
    EXPECT_EQ(rows.FindRecordByProductName("ŚRUBA M6"), &Row(0));
    EXPECT_EQ(rows.FindRecordByProductName("x"), nullptr);

    // Row 1 is deleted and stays without fiscal data, yet the list still answers true.
    for (int i : {0, 2}) {
        Row(i).GetProduct()->Prop<"fiscal">().SetValue(true);
        Row(i).GetProduct()->Prop<"fiscal_name">().SetValue("f");
    }
    EXPECT_TRUE(rows.AllProductsFiscal());
    Row(2).GetProduct()->Prop<"fiscal_name">().SetValue(" ");
    EXPECT_FALSE(rows.AllProductsFiscal());

    EXPECT_FALSE(rows.HasNewMeansOfTransport());
    // Three steps: an entry under a deleted row does not count, nor does a deleted entry under a
    // live row, and only a live entry under a live row turns the answer to true.
    Row(1).GetProduct()->GetNewMeansOfTransport()->AddNew();
    EXPECT_FALSE(rows.HasNewMeansOfTransport());
    Row(0).GetProduct()->GetNewMeansOfTransport()->AddNew()->SetDeleted(true);
    EXPECT_FALSE(rows.HasNewMeansOfTransport());
    Row(2).GetProduct()->GetNewMeansOfTransport()->AddNew();
    EXPECT_TRUE(rows.HasNewMeansOfTransport());
    // Materials own no item options.
    EXPECT_FALSE(rows.HasNmtAccompanyingDocument());
}

TEST_F(RecordsListTest, PriceListGivesPricesToRowsNotDeleted)
{
    TPriceList priceList;
    TPriceListItem& entry = *priceList.GetItems()->AddNew();
    // The entry is called "A" and the rows "a", so the match must ignore case.
    entry.GetProduct()->Prop<"name">().SetValue("A");
    entry.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(50000));
    AddRow("a", 1);
    AddRow("a", 1).SetDeleted(true);
    rows.ApplyPriceList(priceList);
    EXPECT_EQ(Row(0).GetProduct()->Prop<"net_price">().GetValue().Scaled(), 50000);
    // The deleted row has the same name but keeps its price of 0.
    EXPECT_EQ(Row(1).GetProduct()->Prop<"net_price">().GetValue().Scaled(), 0);
}

TEST_F(RecordsListTest, DocumentChain)
{
    Datacore::TBasicDataObject document(60);
    // The chain is built from the top: the document owns the data object, which owns the list, so
    // both list and row reach the document in the same way.
    auto* data = new Datacore::TBasicDataObject(61, &document, 1);
    auto* owned = new TMaterialsList(data, 2135);
    auto* row = new TMaterial();
    owned->AddItem(row);
    EXPECT_EQ(owned->GetDocument(), &document);
    EXPECT_EQ(row->GetDocument(), &document);
    // The fixture's list has no owner, so neither it nor its row finds a document.
    EXPECT_EQ(rows.GetDocument(), nullptr);
    EXPECT_EQ(AddRow("a", 1).GetDocument(), nullptr);
}

} // namespace
