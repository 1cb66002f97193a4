// Stocktaking: differences against the live or the frozen book quantity, lines whose product left
// the stock and the kind guard.

#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;

namespace {

// Checks how a stocktaking line compares counted with book quantity, how lines without a product
// are cleared out, and which values the document fixes itself. Tests share one route: AddLine
// fills a line of the fixture's stocktaking, which is new for each test.
class StockTakingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // A product of 0 makes a line without a product. The line stays in the list, so the returned
    // reference can be used to alter it.
    TStockTakingItem& AddLine(double book, int bookDecimals, double counted, int countedDecimals,
                              std::uint32_t product = 1)
    {
        TStockTakingItem& line = *stockTaking.GetItems()->AddNew();
        // Added in the window: never saved.
        line.SetInserted(true);
        line.GetStockItem()->Prop<"product_id">().SetValue(product);
        line.GetStockItem()->GetQuantity()->Prop<"value">().SetValue(book);
        line.GetStockItem()->GetQuantity()->Prop<"resolution">().SetValue(bookDecimals);
        line.GetActualQuantity()->Prop<"value">().SetValue(counted);
        line.GetActualQuantity()->Prop<"resolution">().SetValue(countedDecimals);
        return line;
    }

    TStockTaking stockTaking;
};

TEST_F(StockTakingTest, DifferencesAgainstTheLiveStockWhileOpen)
{
    const struct
    {
        double book;
        int bookDecimals;
        double counted;
        int countedDecimals;
        double difference;
        int resolution;
    } cases[] = {{10, -1, 8, -1, -2, -1}, {2.5, 1, 3.75, 2, 1.25, 2}, {4, 3, 4, -1, 0, 3}, {0, -1, 1.5, 1, 1.5, 1}};
    // The difference is counted minus book, 3.75 - 2.5 = 1.25, and its resolution is the larger of
    // the two: 1 and 2 give 2, 3 and -1 give 3.
    for (const auto& c : cases) {
        const TStockTakingItem& line = AddLine(c.book, c.bookDecimals, c.counted, c.countedDecimals);
        EXPECT_DOUBLE_EQ(line.GetDifference(), c.difference) << c.book << " " << c.counted;
        EXPECT_EQ(line.GetDifferenceResolution(), c.resolution) << c.book << " " << c.counted;
        EXPECT_EQ(line.GetStockTaking(), &stockTaking);
    }
}

TEST_F(StockTakingTest, FinalizedDifferenceIgnoresLaterStockMovements)
{
    TStockTakingItem& line = AddLine(10, -1, 7, -1);
    line.GetAcceptedInventoryQuantity()->Prop<"value">().SetValue(10);
    line.GetAcceptedInventoryQuantity()->Prop<"resolution">().SetValue(2);
    stockTaking.GetStockTakingData()->Prop<"accepted">().SetValue(true);
    // The live quantity now equals the count. The accepted 10 must still be used: 7 - 10 = -3,
    // where the live value would give 0.
    line.GetStockItem()->GetQuantity()->Prop<"value">().SetValue(7);
    EXPECT_DOUBLE_EQ(line.GetDifference(), -3);
    EXPECT_EQ(line.GetDifferenceResolution(), 2);
    stockTaking.GetStockTakingData()->Prop<"accepted">().SetValue(false);
    // Clearing the flag switches back to the live quantity: 7 - 7 = 0.
    EXPECT_DOUBLE_EQ(line.GetDifference(), 0);
}

TEST_F(StockTakingTest, LinesWithoutProductAreRemovedOrMarked)
{
    AddLine(1, -1, 1, -1, 0);
    TStockTakingItem& stored = AddLine(1, -1, 1, -1, 0);
    stored.SetId(40);
    stored.SetInserted(false);
    AddLine(1, -1, 1, -1, 0);
    TStockTakingItem& kept = AddLine(1, -1, 1, -1, 5);
    TStockTakingItem& deleted = AddLine(1, -1, 1, -1, 0);
    deleted.SetId(41);
    deleted.SetInserted(false);
    deleted.SetDeleted(true);
    int count = -1;
    EXPECT_FALSE(stockTaking.GetItems()->RemoveItemsWithoutProduct(count));
    EXPECT_EQ(count, 3);
    TStockTakingItemsList& lines = *stockTaking.GetItems();
    ASSERT_EQ(lines.GetItemCount(), 3);
    // Compares addresses: removing neighbours must not move or replace the remaining lines.
    EXPECT_EQ(lines.GetItem(0), &stored);
    EXPECT_TRUE(stored.IsDeleted());
    EXPECT_EQ(lines.GetItem(1), &kept);
    EXPECT_FALSE(kept.IsDeleted());
    EXPECT_EQ(lines.CountNotDeleted(), 1);
    // A second pass finds nothing, since the lines still lacking a product are all marked deleted.
    EXPECT_TRUE(lines.RemoveItemsWithoutProduct(count));
    EXPECT_EQ(count, 0);
}

TEST_F(StockTakingTest, KindAndParts)
{
    EXPECT_EQ(stockTaking.Header<"document_type">().GetValue(), 25u);
    // Writing another document type has no effect; it stays 25.
    stockTaking.Header<"document_type">().SetValue(18);
    EXPECT_EQ(stockTaking.Header<"document_type">().GetValue(), 25u);
    EXPECT_EQ(stockTaking.GetStockTakingData()->Prop<"inventory">().GetValue(), 1u);
    TStockTakingItem line;
    ASSERT_EQ(line.GetSubObjectCount(), 3);
    EXPECT_TRUE(line.GetStockItem()->IsReferential());
    // A line made outside a stocktaking's list has no owner to return.
    EXPECT_EQ(line.GetStockTaking(), nullptr);
    EXPECT_EQ(TStockTaking(nullptr, 0, true).GetItems(), nullptr);
}

} // namespace
