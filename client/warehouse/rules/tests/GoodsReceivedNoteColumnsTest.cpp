// The goods received note records' declaration as tables: a sound declaration of four columns or
// six with purchase prices filling the width, and what a typed name, unit, quantity or price does
// to a row (in the user's separators), the unit typed only into a row of no stock item.
#include "client/warehouse/rules/GoodsReceivedNoteColumns.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Clientwarehouse;
using Velmocommons::TCellValue;
using ReceivedColumn = TGoodsReceivedNoteColumns;

// The separators are a process-wide setting, so the fixture swaps them in before each test and
// puts the old ones back after it.
class GoodsReceivedNoteColumnsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // Starts from a copy of the current settings, so nothing but the two separators differs.
        Velmocommons::TFormatSettings polish = saved;
        polish.decimalSeparator = ',';
        polish.thousandSeparator = ' ';
        Velmocommons::SetUserFormatSettings(polish);
    }
    // googletest runs this after a failed assertion too, so the Polish separators don't leak into
    // later tests.
    void TearDown() override { Velmocommons::SetUserFormatSettings(saved); }

    // Returns a reference into the declaration, so the spec has to outlive the call that fetched
    // it.
    static const Velmocommons::TItemCell& Cell(int column)
    {
        return GoodsReceivedNoteRecordsSpec().Columns[static_cast<std::size_t>(column)].Cell;
    }
    static std::string Shown(const Gxdataspace::TGoodsReceivedNoteSimpleRecord& row, int column)
    {
        // A cell that shows something other than text makes std::get throw, which googletest
        // reports as a failure of the test.
        return std::get<std::string>(Cell(column).Show(row));
    }

    // Read while the fixture is constructed, before SetUp replaces the separators.
    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

TEST_F(GoodsReceivedNoteColumnsTest, FourColumnsOrSixWithPricesShareTheWholeWidth)
{
    const Velmocommons::TItemsFrameSpec& spec = GoodsReceivedNoteRecordsSpec();
    EXPECT_TRUE(Velmocommons::ItemsFrameFaults(spec).empty());
    EXPECT_EQ(spec.Columns[ReceivedColumn::NameColumn].Caption, "PRODUCT_COL");
    EXPECT_EQ(spec.Columns[ReceivedColumn::ValueColumn].Caption, "VALUE_COL");
    for (const bool prices : {false, true}) {
        // The shares are worked out over this many leading columns, and each count has to fill the
        // width by itself.
        const int count = GoodsReceivedNoteColumnCount(prices);
        EXPECT_EQ(count, prices ? 6 : 4);
        const std::vector<double> shares =
            Velmocommons::ItemColumnShares(spec.Columns, static_cast<std::size_t>(count), spec.RelativeWidths);
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12) << prices;
    }
    // The widths are weights: 0.65 out of a six-column total of 1.3 gives this column half the
    // width.
    EXPECT_NEAR(Velmocommons::ItemColumnShares(spec.Columns, 6, true)[1], 0.65 / 1.3, 1e-12);
}

TEST_F(GoodsReceivedNoteColumnsTest, TypedValuesGoIntoTheRowAndItsValueFollows)
{
    Gxdataspace::TGoodsReceivedNoteSimpleRecord row;
    // The outer spaces of a typed name and unit are dropped, and a quantity with a leading space
    // still reads as 2.5.
    EXPECT_TRUE(Cell(ReceivedColumn::NameColumn).Take(row, TCellValue(std::string("  Śruba M8 "))));
    EXPECT_TRUE(Cell(ReceivedColumn::UnitColumn).Take(row, TCellValue(std::string(" szt. "))));
    EXPECT_TRUE(Cell(ReceivedColumn::QuantityColumn).Take(row, TCellValue(std::string(" 2,5"))));
    EXPECT_TRUE(Cell(ReceivedColumn::PriceColumn).Take(row, TCellValue(std::string("12,345"))));
    EXPECT_EQ(row.GetProduct()->Prop<"name">().GetValue(), "Śruba M8");
    EXPECT_EQ(row.GetProduct()->Prop<"unit_type">().GetValue(), "szt.");
    EXPECT_DOUBLE_EQ(row.GetQuantityObject()->Prop<"value">().GetValue(), 2.5);
    EXPECT_EQ(row.GetProduct()->Prop<"price_resolution">().GetValue(), 3u);
    EXPECT_EQ(Shown(row, ReceivedColumn::PriceColumn), "12,345") << "shown with the decimals typed";
    // 2.5 times 12.345 is 30.8625, shown with two decimals although the price keeps three.
    EXPECT_EQ(Shown(row, ReceivedColumn::ValueColumn), "30,86");
    EXPECT_EQ(Shown(row, ReceivedColumn::QuantityColumn), "2,5");
    EXPECT_EQ(Shown(row, ReceivedColumn::MarkerColumn), "") << "no stock item";
    EXPECT_TRUE(Cell(ReceivedColumn::UnitColumn).Typable(row));
    // The same row becomes a stock item's row, so the answer of Typable depends on the row and not
    // on the column alone.
    row.stockItemId = 7;
    EXPECT_FALSE(Cell(ReceivedColumn::UnitColumn).Typable(row)) << "a stock item names its unit";
}

} // namespace
