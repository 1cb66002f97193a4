#include "server/business/stock/tests/StockLookupSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace StockTest;

const std::vector<std::string> InvalidStockRequest{"FAIL", "7", "Invalid request."};
const std::string NoStock = "0;0.000000;;0.000000;0";
constexpr long long March10 = 1710028800;
constexpr long long March20 = 1710892800;
constexpr long long NoDate = -2209161600;

// Milk (dictionary product 1, stock 10) is ordered and supplied through its copy 2; bread has no
// stock item, cheese is only a copy.
class StockAvailability : public StockLookupFixture
{
protected:
    void SetUp() override
    {
        StockLookupFixture::SetUp();
        AddProduct(1, "Milk");
        AddProduct(2, "milk", 1);
        AddProduct(3, "Bread");
        AddProduct(4, "cheese", 3);
        AddProduct(5, "O''Brien");
        AddStockItem(10, 1, 10, 2.5);
        AddStockItem(11, 4, 7, 1);
        AddStockItem(12, 5, -2, 0);
        // Counted: 4 ordered less 1 dispatched.
        AddOrderRow(1, 8, March10, 1, 2, 4, 1);
        // Not counted: a finished row and a row of an offer.
        AddOrderRow(1, 8, March10, 128, 2, 50, 0);
        AddOrderRow(2, 4, March10, 1, 2, 100, 0);
        // Counted: 5 supplied less 2 accepted.
        AddSupplyRow(1, 2, March20, 2, 5, 2);
        // Not counted: a completed supply.
        AddSupplyRow(2, 3, March20, 2, 100, 0);
    }

    std::vector<std::string> Availability(const std::string& names, const std::string& fields = {})
    {
        return Extended(TExtendedAction::GetStockAvailability, ProductNames(names) + fields);
    }

    std::string Milk(const std::string& fields)
    {
        const std::vector<std::string> reply = Availability("milk", fields);
        return reply.size() == 1 ? reply[0] : "<" + std::to_string(reply.size()) + " lines>";
    }
};

TEST_F(StockAvailability, EachNameGetsOneLineInOrder)
{
    EXPECT_EQ(Availability("  MILK \r\n\r\nbread\r\ncheese\r\n"),
              (std::vector<std::string>{"10;10.000000;l;2.500000;2", NoStock, NoStock, NoStock}));
    EXPECT_EQ(Availability("o'brien\r' OR ''='"),
              (std::vector<std::string>{"12;-2.000000;l;0.000000;2", NoStock}));
    EXPECT_EQ(Availability("milk\nbread"), (std::vector<std::string>{NoStock}));
}

TEST_F(StockAvailability, TheOptionsChooseWhatIsCounted)
{
    const struct
    {
        const char* fields;
        const char* line;
    } cases[] = {
        {"", "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=1", "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=2", "10;7.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=4", "10;13.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=6", "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=7", "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=6&stocksincludeavailability=0", "10;0.000000;l;2.500000;2"},
        // Up to an end date: the order is due on March 10, the supply on March 20.
        {"&stocksavailabilityoption=2&stocksavailabilityordered=2&stocksavailabilityorderedenddate=2024-03-"
         "09",
         "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=2&stocksavailabilityordered=3&stocksavailabilityorderedenddate=2024-03-"
         "10",
         "10;7.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=2&stocksavailabilityordered=1&stocksavailabilityorderedenddate=2024-03-"
         "09",
         "10;7.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=2&stocksavailabilityordered=3", "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=4&stocksavailabilitysupplies=3&stocksavailabilitysuppliesenddate=2024-03-"
         "19",
         "10;10.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=4&stocksavailabilitysupplies=2&stocksavailabilitysuppliesenddate=2024-03-"
         "20",
         "10;13.000000;l;2.500000;2"},
        {"&stocksavailabilityoption=6&stocksavailabilityordered=2&stocksavailabilityorderedenddate=2024-12-31"
         "&stocksavailabilitysupplies=2&stocksavailabilitysuppliesenddate=2024-03-01",
         "10;7.000000;l;2.500000;2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Milk(c.fields), c.line) << c.fields;
    }
}

TEST_F(StockAvailability, AnOrderWithoutACompletionDateCountsOnlyWithoutAnEndDateMode)
{
    AddOrderRow(3, 8, NoDate, 1, 2, 6, 0);
    EXPECT_EQ(Milk("&stocksavailabilityoption=2"), "10;1.000000;l;2.500000;2");
    EXPECT_EQ(Milk("&stocksavailabilityoption=2&stocksavailabilityordered=2&stocksavailabilityorderedenddate="
                   "2030-01-01"),
              "10;7.000000;l;2.500000;2");
}

TEST_F(StockAvailability, TheProductLinksAreRebuiltOnlyWhenOrdersOrSuppliesCount)
{
    Sql("INSERT INTO tb_orderitemtoproductlinks (id, dictionary_ref) VALUES (999, 1)");
    EXPECT_EQ(Milk("&stocksavailabilityoption=1"), "10;10.000000;l;2.500000;2");
    EXPECT_EQ(Milk("&stocksavailabilityoption=6&stocksincludeavailability=0"), "10;0.000000;l;2.500000;2");
    EXPECT_EQ(Rows("SELECT id, dictionary_ref FROM tb_orderitemtoproductlinks"),
              std::vector<std::string>{"999|1"});

    EXPECT_EQ(Milk("&stocksavailabilityoption=4"), "10;13.000000;l;2.500000;2");
    EXPECT_EQ(Rows("SELECT tb_orderitemtoproductlinks.id, dictionary_ref FROM tb_orderitemtoproductlinks "
                   "ORDER BY 1"),
              Rows("SELECT tb_orderitems.id, 1 FROM tb_orderitems ORDER BY 1"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_supplyitemtoproductlinks WHERE dictionary_ref = 1"),
              std::vector<std::string>{"2"});
}

TEST_F(StockAvailability, AFailingRebuildRepliesAnErrorAndNoLines)
{
    Sql("CREATE TRIGGER no_links BEFORE INSERT ON tb_supplyitemtoproductlinks BEGIN SELECT RAISE(ABORT, "
        "'no'); END");
    Sql("INSERT INTO tb_orderitemtoproductlinks (id, dictionary_ref) VALUES (999, 1)");
    const std::vector<std::string> reply = Availability("milk", "&stocksavailabilityoption=2");
    ASSERT_FALSE(reply.empty());
    EXPECT_EQ(reply[0], "FAIL");
    EXPECT_EQ(reply.at(1), "5");
    // Nothing of the rebuild is kept.
    EXPECT_EQ(Rows("SELECT id FROM tb_orderitemtoproductlinks"), std::vector<std::string>{"999"});
}

TEST_F(StockAvailability, MissingOrUnreadableNamesAreInvalid)
{
    EXPECT_EQ(Extended(TExtendedAction::GetStockAvailability), InvalidStockRequest);
    EXPECT_EQ(Extended(TExtendedAction::GetStockAvailability, "&productnames=%25%25"), InvalidStockRequest);
    EXPECT_EQ(Extended(TExtendedAction::GetStockAvailability, "&productnames="),
              std::vector<std::string>{""});
}

} // namespace
