/*
 * Posts opening stock requests through the shared server fixture and then reads the stock item and
 * event tables back with plain SQL. Query rows come back as text with their columns joined by '|',
 * so a test compares whole rows at once. A request is expected to work as a unit: when one product
 * is refused, neither table keeps anything of it.
 */
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

class InitialStocks : public GxServerFixture
{
protected:
    // The three lists run in parallel and are split at semicolons: ids "5;7" with quantities
    // "2.5;0" and prices "10;3" ask for 2.5 units of product 5 at 10.
    std::vector<std::string> Set(const std::string& ids, const std::string& quantities,
                                 const std::string& prices)
    {
        return Extended(TExtendedAction::SetInitialStocks,
                        "&id=" + ids + "&initialstocks=" + quantities + "&initial_stock_prices=" + prices);
    }

    // product|quantity|quantity resolution|purchase price|price resolution, by stock item id.
    std::vector<std::string> StockItems()
    {
        // The left join keeps an item that has no quantity row, so the refusal tests would still
        // see a half-made item.
        return Rows(
            "SELECT s.product_id, q.value, q.resolution, s.purchase_price, s.purchase_price_resolution "
            "FROM tb_stockitems s LEFT JOIN tb_productquantities q ON q.id = s.quantity ORDER BY s.id");
    }

    // product|description|change|change resolution|updated|price|price resolution|document kind|id.
    std::vector<std::string> Events()
    {
        return Rows("SELECT s.product_id, e.description, c.value, c.resolution, u.value, e.purchase_price, "
                    "e.purchase_price_resolution, e.document_type, e.document_id FROM tb_stockitemevents e "
                    "JOIN tb_stockitems s ON s.id = e.stock_item "
                    "JOIN tb_productquantities c ON c.id = e.quantity_change "
                    "JOIN tb_productquantities u ON u.id = e.updated_quantity ORDER BY e.id");
    }
};

TEST_F(InitialStocks, PositiveQuantityGetsAPricedItemAndAnOpeningEvent)
{
    EXPECT_EQ(Set("5;7", "2.5;0", "10;3"), std::vector<std::string>{"OK"});
    // Product 7 asked for 0 units, so its price of 3 is not kept and no event is expected for it.
    EXPECT_EQ(StockItems(), (std::vector<std::string>{"5|2.5|1|10.0|2", "7|0.0|-1|0.0|0"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"5|Stan początkowy|2.5|1|2.5|10.0|2|0|0"}));
}

struct TRefusal
{
    const char* Fields;
    const char* Reply;
};

class InitialStocksRefused : public InitialStocks, public testing::WithParamInterface<TRefusal>
{
};

TEST_P(InitialStocksRefused, CreatesNothing)
{
    // The raw fields are posted instead of going through Set, so that a case can leave one out, as
    // the first does with the prices.
    const std::vector<std::string> reply = Extended(TExtendedAction::SetInitialStocks, GetParam().Fields);
    ASSERT_GE(reply.size(), 2u);
    EXPECT_EQ(reply[0], "FAIL");
    EXPECT_EQ(reply[1], GetParam().Reply);
    EXPECT_TRUE(StockItems().empty());
    EXPECT_TRUE(Events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, InitialStocksRefused,
    testing::Values(TRefusal{"&id=5&initialstocks=1", "7"},
                    TRefusal{"&id=5;7&initialstocks=1&initial_stock_prices=1;1", "87"},
                    TRefusal{"&id=&initialstocks=&initial_stock_prices=", "87"},
                    // A price list shorter than the ids is never read past its end.
                    TRefusal{"&id=5;7&initialstocks=1;2&initial_stock_prices=1", "87"},
                    TRefusal{"&id=5&initialstocks=x&initial_stock_prices=1", "35"},
                    // The same product twice: the second stock item is refused, the first rolled back.
                    TRefusal{"&id=5;5&initialstocks=1;2&initial_stock_prices=1;1", "110"}));

TEST_F(InitialStocks, ProductWithAStockItemIsRefusedAndNothingOfTheRequestStays)
{
    ASSERT_EQ(Set("5", "1", "2"), std::vector<std::string>{"OK"});
    const std::vector<std::string> before = StockItems();
    // Product 8 could be accepted and comes first, so its item would remain if the refusal of
    // product 5 undid less than the whole request.
    const std::vector<std::string> reply = Set("8;5", "3;4", "1;1");
    ASSERT_GE(reply.size(), 3u);
    EXPECT_EQ(reply[1], "110");
    EXPECT_EQ(StockItems(), before);
    EXPECT_EQ(Events().size(), 1u);
}

} // namespace
