// The warehouse items frames' declarations as tables: the goods received note's four columns, or
// six with purchase prices filling the width, and what a typed name, unit, quantity or price does
// to its row, the unit typed only into a row of no stock item; the supply's shares of the width as
// given and its typed quantity and price, which keeps exactly the decimals written, with the value
// and the received quantity shown in the user's separators.
#include "client/warehouse/rules/GoodsReceivedNoteColumns.h"
#include "client/warehouse/rules/SupplyItemColumns.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/SupplyItem.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Clientwarehouse;
using Clientcommons::TCellValue;
using Velmocommons::Currency;
using ReceivedColumn = TGoodsReceivedNoteColumns;
using SuppliedColumn = TSupplyItemColumns;

// One fixture serves both frames, the received note's and the supply's; the helpers take the spec
// as an argument for that reason.
class WarehouseItemColumnsTest : public testing::Test
{
protected:
    // The data model is registered once for the suite, before any test builds a row.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // Typed and shown texts below use a decimal comma and a space between thousands, whatever
        // the settings were before.
        Velmocommons::TFormatSettings polish = saved;
        polish.decimalSeparator = ',';
        polish.thousandSeparator = ' ';
        Velmocommons::SetUserFormatSettings(polish);
    }
    // The settings are shared by the whole process, so they go back even when a test has failed.
    void TearDown() override { Velmocommons::SetUserFormatSettings(saved); }

    // The column is an enum value used as an index, so a declaration in another order than its
    // enum would make a test read the wrong cell. The reference points into the spec passed in.
    static const Clientcommons::TItemCell& Cell(const Clientcommons::TItemsFrameSpec& spec, int column)
    {
        return spec.Columns[static_cast<std::size_t>(column)].Cell;
    }
    static std::string Shown(const Clientcommons::TItemsFrameSpec& spec,
                             const Datacore::TBasicDataObject& row, int column)
    {
        // These cells show text; any other alternative of the value makes std::get throw and the
        // test fail.
        return std::get<std::string>(Cell(spec, column).Show(row));
    }

    // Initialised with the fixture, ahead of SetUp, so it holds the settings from before the
    // change.
    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

TEST_F(WarehouseItemColumnsTest, ReceivedNoteFourColumnsOrSixWithPricesShareTheWholeWidth)
{
    const Clientcommons::TItemsFrameSpec& spec = GoodsReceivedNoteRecordsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    EXPECT_EQ(spec.Columns[ReceivedColumn::NameColumn].Caption, "PRODUCT_COL");
    EXPECT_EQ(spec.Columns[ReceivedColumn::ValueColumn].Caption, "VALUE_COL");
    // The frame is one declaration used at two lengths, so the shares have to add up to the whole
    // width for each of them.
    for (const bool prices : {false, true}) {
        const int count = GoodsReceivedNoteColumnCount(prices);
        EXPECT_EQ(count, prices ? 6 : 4);
        const std::vector<double> shares = Clientcommons::ItemColumnShares(
            spec.Columns, static_cast<std::size_t>(count), spec.RelativeWidths);
        // Compared with a tolerance, because divided weights need not add up to exactly 1 in
        // floating point.
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12) << prices;
    }
    // Weights are divided by their total: 0.65 of 1.3 is half the width.
    EXPECT_NEAR(Clientcommons::ItemColumnShares(spec.Columns, 6, true)[1], 0.65 / 1.3, 1e-12);
}

TEST_F(WarehouseItemColumnsTest, ReceivedNoteTypedValuesGoIntoTheRowAndItsValueFollows)
{
    // A single row takes all four values in turn, as in the window, so the value can be checked
    // once quantity and price are both in.
    Gxdataspace::TGoodsReceivedNoteSimpleRecord row;
    EXPECT_TRUE(Cell(GoodsReceivedNoteRecordsSpec(), ReceivedColumn::NameColumn)
                    .Take(row, TCellValue(std::string("  Śruba M8 "))));
    EXPECT_TRUE(Cell(GoodsReceivedNoteRecordsSpec(), ReceivedColumn::UnitColumn)
                    .Take(row, TCellValue(std::string(" szt. "))));
    EXPECT_TRUE(Cell(GoodsReceivedNoteRecordsSpec(), ReceivedColumn::QuantityColumn)
                    .Take(row, TCellValue(std::string(" 2,5"))));
    EXPECT_TRUE(Cell(GoodsReceivedNoteRecordsSpec(), ReceivedColumn::PriceColumn)
                    .Take(row, TCellValue(std::string("12,345"))));
    EXPECT_EQ(row.GetProduct()->Prop<"name">().GetValue(), "Śruba M8");
    EXPECT_EQ(row.GetProduct()->Prop<"unit_type">().GetValue(), "szt.");
    EXPECT_DOUBLE_EQ(row.GetQuantityObject()->Prop<"value">().GetValue(), 2.5);
    EXPECT_EQ(row.GetProduct()->Prop<"price_resolution">().GetValue(), 3u);
    EXPECT_EQ(Shown(GoodsReceivedNoteRecordsSpec(), row, ReceivedColumn::PriceColumn), "12,345")
        << "shown with the decimals typed";
    // 30.8625, the product of 2.5 and 12.345, is cut to the two decimals of a value.
    EXPECT_EQ(Shown(GoodsReceivedNoteRecordsSpec(), row, ReceivedColumn::ValueColumn), "30,86");
    EXPECT_EQ(Shown(GoodsReceivedNoteRecordsSpec(), row, ReceivedColumn::QuantityColumn), "2,5");
    EXPECT_EQ(Shown(GoodsReceivedNoteRecordsSpec(), row, ReceivedColumn::MarkerColumn), "")
        << "no stock item";
    EXPECT_TRUE(Cell(GoodsReceivedNoteRecordsSpec(), ReceivedColumn::UnitColumn).Typable(row));
    // Setting the id is enough to close the unit for typing; the unit already typed plays no part.
    row.stockItemId = 7;
    EXPECT_FALSE(Cell(GoodsReceivedNoteRecordsSpec(), ReceivedColumn::UnitColumn).Typable(row))
        << "a stock item names its unit";
}

TEST_F(WarehouseItemColumnsTest, SupplyTheDeclarationIsSoundAndKeepsItsShares)
{
    const Clientcommons::TItemsFrameSpec& spec = SupplyItemsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    EXPECT_EQ(spec.Columns[SuppliedColumn::QuantityColumn].Caption, "QtyCol");
    EXPECT_EQ(spec.Columns[SuppliedColumn::ReceivedColumn].Caption, "AcceptedCol");
    // Unlike the received note's weights these are shares already. They add up to 0.98, and
    // scaling them to 1 would change each one, so the exact comparison proves they pass through
    // untouched.
    const std::vector<double> shares = Clientcommons::ItemColumnShares(spec.Columns, 8, spec.RelativeWidths);
    EXPECT_EQ(shares, (std::vector<double>{0.05, 0.05, 0.39, 0.09, 0.10, 0.09, 0.11, 0.10}));
}

TEST_F(WarehouseItemColumnsTest, SupplyATypedPriceKeepsTheDecimalsWrittenAndTheValueFollows)
{
    // The value has two decimals whatever the price keeps: 2 times 7 shows 14,00 beside a price of
    // 7. In the last case 1.5 times 1234.5 is 1851.75, grouped as 1 851,75, and the quantity with
    // spaces around it still reads as 2.
    struct TCase
    {
        const char* quantity;
        const char* price;
        std::int64_t scaled;
        unsigned decimals;
        const char* shownPrice;
        const char* value;
    } const cases[] = {
        {"10", "12,125", 121250, 3, "12,125", "121,25"},
        {" 2 ", "7", 70000, 0, "7", "14,00"},
        {"1,5", "1234,5", 12345000, 1, "1 234,5", "1 851,75"},
    };
    for (const TCase& c : cases) {
        // A new row for each case, so no decimals or quantity remain from the one before.
        Gxdataspace::TSupplyItem row;
        EXPECT_TRUE(Cell(SupplyItemsSpec(), SuppliedColumn::QuantityColumn)
                        .Take(row, TCellValue(std::string(c.quantity))));
        EXPECT_TRUE(
            Cell(SupplyItemsSpec(), SuppliedColumn::PriceColumn).Take(row, TCellValue(std::string(c.price))));
        // Amount and decimals are checked apart from the shown text, so a failure tells a wrong
        // reading from wrong formatting.
        EXPECT_EQ(row.Prop<"purchase_price">().GetValue(), Currency::FromScaled(c.scaled)) << c.price;
        EXPECT_EQ(row.Prop<"purchase_price_resolution">().GetValue(), c.decimals) << c.price;
        EXPECT_EQ(Shown(SupplyItemsSpec(), row, SuppliedColumn::PriceColumn), c.shownPrice) << c.price;
        EXPECT_EQ(Shown(SupplyItemsSpec(), row, SuppliedColumn::ValueColumn), c.value) << c.price;
    }
    // The received column has no typing, so the quantity is set on the row itself. 1500.25 has to
    // come out grouped and without padding zeros.
    Gxdataspace::TSupplyItem received;
    received.Prop<"accepted_quantity">().SetValue(1500.25);
    EXPECT_EQ(Shown(SupplyItemsSpec(), received, SuppliedColumn::ReceivedColumn), "1 500,25");
}

} // namespace
