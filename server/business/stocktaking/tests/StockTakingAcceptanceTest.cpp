// Extended action 60: a stocktaking accepted over HTTP, and the stock it leaves behind.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/datamodel/warehouse/StockTakingData.h"
#include "shared/datamodel/warehouse/StockTakingItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace GxObjectTest;

// One counted row as a test states it: {1, 8, 99} means stock item 1, counted 8, while the client
// shows 99.
struct TCount
{
    std::uint32_t stockItem;
    double counted;
    // What the client believes the stock to be; the server reads its own.
    double clientStock;
    // Set on the row only after it was stored, so the server is sent a deletion of a row it
    // already holds.
    bool deleted = false;
};

// Stocks three items with 10, 4.5 and 7; item, product and quantity row share one id. Tests build
// a document with StockTaking, send it with Accept and read the outcome from the database through
// Stock, Events and Accepted.
class StockTakingAcceptance : public GxObjectFixture
{
protected:
    void SetUp() override
    {
        GxObjectFixture::SetUp();
        Sql("INSERT INTO tb_products (id, name) VALUES (1, 'Kołek'), (2, 'Klin'), (3, 'Wkręt');"
            "INSERT INTO tb_productquantities (id, is_decimal, value, resolution) VALUES "
            "(1, 1, 10, 0), (2, 1, 4.5, 1), (3, 1, 7, 0);"
            "INSERT INTO tb_stockitems (id, product_id, quantity, stock, purchase_price, "
            "purchase_price_resolution) "
            "VALUES (1, 1, 1, 1, 2.5, 2), (2, 2, 2, 1, 0, 2), (3, 3, 3, 1, 0, 2);");
    }

    // A stored stocktaking of the counts, as the client holds it.
    std::unique_ptr<Gxdataspace::TStockTaking> StockTaking(const std::vector<TCount>& counts)
    {
        auto stockTaking = std::make_unique<Gxdataspace::TStockTaking>();
        stockTaking->Header<"serial_no">().SetValue("INW/1");
        Gxdataspace::TStockTakingItemsList& rows = *stockTaking->GetItems();
        for (const TCount& count : counts) {
            auto* row = dynamic_cast<Gxdataspace::TStockTakingItem*>(rows.AddNew());
            row->SetInserted(true);
            row->Prop<"stock_item">().SetValue(count.stockItem);
            row->GetStockItem()->SetId(count.stockItem);
            row->GetActualQuantity()->Prop<"value">().SetValue(count.counted);
        }
        // Storing must come before the second pass: the client's stock and the deletion flags then
        // exist in the sent copy only, not in the database. EXPECT is used because a fatal ASSERT
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(Store(*stockTaking));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            auto* row = dynamic_cast<Gxdataspace::TStockTakingItem*>(rows.GetItem(static_cast<int>(i)));
            row->GetStockItem()->GetQuantity()->Prop<"value">().SetValue(counts[i].clientStock);
            row->SetDeleted(counts[i].deleted);
        }
        return stockTaking;
    }

    std::vector<std::string> Accept(const Gxdataspace::TStockTaking& stockTaking)
    {
        return Extended(TExtendedAction::AcceptStockTaking, "&objectxml=" + XmlField(stockTaking));
    }
    std::vector<std::string> Stock() const
    {
        return Rows("SELECT s.id || ':' || q.value FROM tb_stockitems s JOIN tb_productquantities q ON q.id "
                    "= s.quantity "
                    "ORDER BY s.id");
    }
    std::vector<std::string> Events() const
    {
        // Both quantity rows are inner-joined, so an event that lacks its change or its new
        // quantity drops out of the list.
        return Rows(
            "SELECT e.stock_item || '|' || c.value || '|' || c.resolution || '|' || u.value || '|' || "
            "e.description || '|' || e.document_type || '|' || e.document_id || '|' || e.purchase_price "
            "FROM tb_stockitemevents e JOIN tb_productquantities c ON c.id = e.quantity_change "
            "JOIN tb_productquantities u ON u.id = e.updated_quantity ORDER BY e.id");
    }
    std::string Accepted() const
    {
        // The time is only tested for being set, which keeps the result independent of the clock:
        // "1|1" once accepted, "0|0" before.
        return Value("SELECT accepted || '|' || (acceptation_time > 0) FROM tb_stocktakingdata");
    }
};

TEST_F(StockTakingAcceptance, TheStockBecomesTheCountAndEventsRecordTheDifferences)
{
    // Item 1 goes from the stored 10 to 8, a change of -2; the client's 99 would give -91. Item 2
    // already stands at 4.5 and gets no event, and the deleted row leaves item 3 at 7.
    auto stockTaking = StockTaking({{1, 8, 99}, {2, 4.5, 1}, {3, 9, 7, true}});
    const std::vector<std::string> reply = Accept(*stockTaking);
    Gxdataspace::TStockTaking answered;
    ASSERT_TRUE(ReadReply(reply, answered)) << (reply.size() > 2 ? reply[2] : "");
    EXPECT_TRUE(answered.GetStockTakingData()->Prop<"accepted">().GetValue());

    EXPECT_EQ(Stock(), (std::vector<std::string>{"1:8.0", "2:4.5", "3:7.0"}));
    const std::string id = std::to_string(stockTaking->GetId());
    EXPECT_EQ(Events(), (std::vector<std::string>{"1|-2.0|0|8.0|INW/1|25|" + id + "|2.5"}))
        << "the difference comes from the stored stock, not the client's 99";
    EXPECT_EQ(Accepted(), "1|1");
    // The rows keep the stock found before the update, 10 and not 8; the deleted third row gives
    // no line.
    EXPECT_EQ(Rows("SELECT a.value FROM tb_stocktakingitems i JOIN tb_productquantities a "
                   "ON a.id = i.accepted_inventory_quantity ORDER BY i.id"),
              (std::vector<std::string>{"10.0", "4.5"}));
}

TEST_F(StockTakingAcceptance, CountsEqualToTheStockOnlyMarkTheStocktakingAccepted)
{
    // A zero difference writes no event, so an empty event list does not mean that the stocktaking
    // was left unaccepted.
    auto stockTaking = StockTaking({{1, 10, 10}, {2, 4.5, 4.5}});
    ASSERT_NE(Accept(*stockTaking)[0], "FAIL");
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Stock(), (std::vector<std::string>{"1:10.0", "2:4.5", "3:7.0"}));
    EXPECT_EQ(Accepted(), "1|1");
}

TEST_F(StockTakingAcceptance, AStockItemOpenElsewhereLeavesEverythingAsItWas)
{
    const std::string other = OtherSession();
    ASSERT_FALSE(other.empty());
    auto stockTaking = StockTaking({{1, 8, 10}, {3, 1, 7}});
    // Item 3 is counted in the second row. Item 1 in the first row is free but must stay at 10, so
    // one held item stops the whole acceptance.
    Lock(other, 74, 3);
    EXPECT_TRUE(IsFailure(Accept(*stockTaking), 6));
    EXPECT_EQ(Stock(), (std::vector<std::string>{"1:10.0", "2:4.5", "3:7.0"}));
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Accepted(), "0|0");
}

TEST_F(StockTakingAcceptance, ARequestWithoutAReadableStocktakingIsRefused)
{
    EXPECT_TRUE(IsFailure(Extended(TExtendedAction::AcceptStockTaking), 7));
    // This text decodes from Base64 but is cut-off XML, which is told apart from a missing field:
    // 35 here, 7 above.
    EXPECT_TRUE(IsFailure(
        Extended(TExtendedAction::AcceptStockTaking,
                 "&objectxml=" + Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode("<object"))),
        35));
    EXPECT_TRUE(Events().empty());
}

} // namespace
