// The stocktaking rules as tables: the difference cell (decimals of the more precise quantity,
// grouping, the shortest form, durations), the book quantity frozen once finalised, the items
// frame's declaration and a typed count, the pick's guard over the rows present when it started,
// the exchanges of a sort by name, blind rows taken out only before finalising, and the enabling
// that follows the finalised state.
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/rules/StockTakingRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/protocol/StockListViews.h"
#include "testsupport/datamodel/ShellValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TStockTaking;
using Gxdataspace::TStockTakingItem;
using CountColumn = TStockTakingColumns;

class StockTakingRulesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        Velmocommons::TFormatSettings polish = saved;
        polish.decimalSeparator = ',';
        polish.thousandSeparator = ' ';
        Velmocommons::SetUserFormatSettings(polish);
    }
    void TearDown() override { Velmocommons::SetUserFormatSettings(saved); }

    TStockTakingItem& AddItem(const char* name, const char* stock, const char* actual, std::uint32_t stockItemId = 0)
    {
        auto* item = static_cast<TStockTakingItem*>(stockTaking.GetItems()->AddNew());
        item->GetStockItem()->GetProduct()->Prop<"name">().SetValue(name);
        item->GetStockItem()->Prop<"product_id">().SetValue(1u);
        item->GetStockItem()->GetQuantity()->SetFromText(stock, true);
        item->GetActualQuantity()->SetFromText(actual, true);
        item->Prop<"stock_item">().SetValue(stockItemId);
        return *item;
    }

    // The text the items frame's declaration shows in the row's cell.
    static std::string Shown(const TStockTakingItem& item, int column)
    {
        return std::get<std::string>(
            StockTakingItemsSpec().Columns[static_cast<std::size_t>(column)].Cell.Show(item));
    }

    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
    TStockTaking stockTaking;
};

TEST_F(StockTakingRulesTest, TheDifferenceCellTakesTheMorePreciseQuantitysDecimals)
{
    const struct
    {
        const char* stock;
        const char* actual;
        bool keepDecimals;
        const char* difference;
    } cases[] = {
        {"10", "12,5", true, "2,5"},
        {"10", "12,50", true, "2,50"},
        {"10,125", "12,5", true, "2,375"},
        {"10", "8", true, "-2"},
        {"2,5", "1003", true, "1 000,5"},
        // Neither quantity has a count of decimals: the shortest form.
        {"10", "12.25", false, "2,25"},
        // Durations stay hours and minutes.
        {"1:00", "1:30", true, "0:30"},
        {"2:15", "1:00", true, "-1:15"},
    };
    for (const auto& c : cases) {
        TStockTakingItem& item = AddItem("A", c.stock, c.actual);
        if (!c.keepDecimals) {
            item.GetStockItem()->GetQuantity()->SetFromText(c.stock, false);
            item.GetActualQuantity()->SetFromText(c.actual, false);
        }
        EXPECT_EQ(Shown(item, CountColumn::DifferenceColumn), c.difference) << c.stock << " -> " << c.actual;
    }
}

TEST_F(StockTakingRulesTest, AFinalisedStocktakingShowsTheFrozenBookQuantity)
{
    TStockTakingItem& item = AddItem("Łopata „Ogrodnik”", "10", "12,5");
    item.GetStockItem()->GetProduct()->Prop<"ean">().SetValue("5901234123457");
    item.GetStockItem()->GetProduct()->Prop<"unit_type">().SetValue("szt.");
    EXPECT_EQ(Shown(item, CountColumn::NameColumn), "Łopata „Ogrodnik”");
    EXPECT_EQ(Shown(item, CountColumn::EanColumn), "5901234123457");
    EXPECT_EQ(Shown(item, CountColumn::UnitColumn), "szt.");
    EXPECT_EQ(Shown(item, CountColumn::StockColumn), "10");
    EXPECT_EQ(Shown(item, CountColumn::ActualColumn), "12,5");
    EXPECT_EQ(Shown(item, CountColumn::DifferenceColumn), "2,5");

    item.GetAcceptedInventoryQuantity()->SetFromText("7", true);
    stockTaking.GetStockTakingData()->Prop<"accepted">().SetValue(true);
    // The stock has moved on since; the row keeps what was counted against.
    item.GetStockItem()->GetQuantity()->SetFromText("12,5", true);
    EXPECT_EQ(Shown(item, CountColumn::StockColumn), "7");
    EXPECT_EQ(Shown(item, CountColumn::DifferenceColumn), "5,5");
}

TEST_F(StockTakingRulesTest, TheItemsFrameIsDeclaredSoundAndTakesATypedCount)
{
    const Clientcommons::TItemsFrameSpec& spec = StockTakingItemsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    EXPECT_EQ(spec.Columns[CountColumn::ActualColumn].Caption, "ActualQuantityCol");
    EXPECT_EQ(spec.Columns[CountColumn::CheckColumn].Editor, Clientcommons::TCellEditor::Check);
    TStockTakingItem& item = AddItem("A", "10", "10");
    const Clientcommons::TItemCell& actual = spec.Columns[CountColumn::ActualColumn].Cell;
    EXPECT_TRUE(actual.Take(item, Clientcommons::TCellValue(std::string(" 1:30 "))));
    EXPECT_FALSE(item.GetActualQuantity()->Prop<"is_decimal">().GetValue()) << "hours and minutes";
    EXPECT_EQ(Shown(item, CountColumn::ActualColumn), "1:30");
    EXPECT_TRUE(actual.Take(item, Clientcommons::TCellValue(std::string("12,50"))));
    EXPECT_EQ(Shown(item, CountColumn::DifferenceColumn), "2,50") << "the typed decimals kept";
}

TEST_F(StockTakingRulesTest, ThePickComparesOnlyTheRowsPresentWhenItStarted)
{
    AddItem("A", "1", "1", 11);
    TStockTakingItem& deleted = AddItem("B", "1", "1", 12);
    deleted.SetDeleted(true);
    AddItem("C", "1", "1", 13);
    const struct
    {
        int countAtStart;
        std::uint32_t picked;
        bool listed;
    } cases[] = {
        {3, 11, true}, {3, 13, true}, {3, 12, false}, {3, 14, false},
        // A row added by this pick is not compared.
        {2, 13, false}, {0, 11, false},
        // A count beyond the list reads only what is there.
        {9, 13, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockItemAlreadyListed(*stockTaking.GetItems(), c.countAtStart, c.picked), c.listed)
            << c.countAtStart << " " << c.picked;
}

TEST_F(StockTakingRulesTest, TheSortsExchangesReachTheOrderByName)
{
    const TNameCompare bytes = [](const std::string& a, const std::string& b) { return a.compare(b); };
    const std::vector<std::vector<std::string>> starts = {
        {"C", "A", "B"}, {"A", "B", "C"}, {"B", "C", "A"}, {"C", "B", "A"}, {}, {"A"},
        {"b", "a", "B", "A", "a"}, {"E", "D", "C", "B", "A", "F"},
    };
    for (const std::vector<std::string>& start : starts) {
        std::vector<std::string> rows = start;
        const auto exchanges = SortingExchanges(rows, bytes);
        EXPECT_LT(exchanges.size(), std::max<std::size_t>(rows.size(), 1));
        for (const auto& [first, second] : exchanges)
            std::swap(rows[static_cast<std::size_t>(first)], rows[static_cast<std::size_t>(second)]);
        std::vector<std::string> sorted = start;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(rows, sorted);
    }
    // Equal names keep their order: the positions of the two "a" rows tell.
    const std::vector<std::string> equal = {"a", "b", "a"};
    EXPECT_EQ(SortingExchanges(equal, bytes), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(StockTakingRulesTest, BlindRowsLeaveOnlyAnUnfinalisedStocktaking)
{
    for (const bool finalised : {false, true}) {
        TStockTaking count;
        auto* kept = static_cast<TStockTakingItem*>(count.GetItems()->AddNew());
        kept->GetStockItem()->Prop<"product_id">().SetValue(5u);
        auto* blind = static_cast<TStockTakingItem*>(count.GetItems()->AddNew());
        blind->SetId(7);
        blind->GetStockItem()->Prop<"product_id">().SetValue(0u);
        count.GetStockTakingData()->Prop<"accepted">().SetValue(finalised);
        EXPECT_EQ(RemoveBlindItems(count), finalised ? 0 : 1);
        EXPECT_EQ(count.GetItems()->CountNotDeleted(), finalised ? 2 : 1);
        EXPECT_EQ(blind->IsNotDeleted(), finalised);
        EXPECT_EQ(StockTakingControlsOf(count).acceptEnabled, !finalised);
        EXPECT_EQ(StockTakingControlsOf(count).actualEditable, !finalised);
        EXPECT_EQ(StockTakingControlsOf(count).rowsChangeable, !finalised);
    }
}

TEST_F(StockTakingRulesTest, TheAcceptanceLabelNamesTheTimeOnceFinalised)
{
    TestSupport::SetShellValue("NUMBERS", "DateFormat", "dd.mm.yyyy");
    TestSupport::SetShellValue("NUMBERS", "TimeFormat", "hh:nn");
    EXPECT_EQ(AcceptanceText(stockTaking, "nie"), "NIE");
    stockTaking.GetStockTakingData()->Prop<"accepted">().SetValue(true);
    stockTaking.GetStockTakingData()->Prop<"acceptation_time">().SetValue(*Velmocommons::TryEncodeDate(2026, 12, 28) + 0.5);
    EXPECT_EQ(AcceptanceText(stockTaking, "nie"), "28.12.2026 12:00");
}

TEST_F(StockTakingRulesTest, TheStocktakingsListSharesItsWidthWithOrWithoutTheHistory)
{
    const struct
    {
        bool history;
        std::vector<double> raw;
    } cases[] = {
        {false, {0.10, 0.10, 0.25, 0.08, 0.15}},
        {true, {0.10, 0.10, 0.25, 0.08, 0.15, 0.08, 0.08, 0.15}},
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = ScaledViewWidths(Protocol::StockListViews::Stocktakings, c.history);
        ASSERT_EQ(widths.size(), c.raw.size());
        double rawTotal = 0;
        for (const double share : c.raw)
            rawTotal += share;
        double total = 0;
        for (std::size_t index = 0; index < widths.size(); ++index) {
            EXPECT_NEAR(widths[index], c.raw[index] / rawTotal, 1e-12) << index;
            total += widths[index];
        }
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}

} // namespace
