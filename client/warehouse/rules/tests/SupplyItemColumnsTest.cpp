// The supply items' declaration as tables: a sound declaration with the shares of the width as
// given, and what a typed quantity or price does to a row (the price keeping exactly the decimals
// written), with its value and the received quantity shown in the user's separators.
#include "client/warehouse/rules/SupplyItemColumns.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/supplies/SupplyItem.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;
using Velmocommons::Currency;
using Velmocommons::TCellValue;
using SuppliedColumn = TSupplyItemColumns;

class SupplyItemColumnsTest : public testing::Test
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

    static const Velmocommons::TItemCell& Cell(int column)
    {
        return SupplyItemsSpec().Columns[static_cast<std::size_t>(column)].Cell;
    }
    static std::string Shown(const Gxdataspace::TSupplyItem& row, int column)
    {
        return std::get<std::string>(Cell(column).Show(row));
    }

    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

TEST_F(SupplyItemColumnsTest, TheDeclarationIsSoundAndKeepsItsShares)
{
    const Velmocommons::TItemsFrameSpec& spec = SupplyItemsSpec();
    EXPECT_TRUE(Velmocommons::ItemsFrameFaults(spec).empty());
    EXPECT_EQ(spec.Columns[SuppliedColumn::QuantityColumn].Caption, "QtyCol");
    EXPECT_EQ(spec.Columns[SuppliedColumn::ReceivedColumn].Caption, "AcceptedCol");
    const std::vector<double> shares = Velmocommons::ItemColumnShares(spec.Columns, 8, spec.RelativeWidths);
    EXPECT_EQ(shares, (std::vector<double>{0.05, 0.05, 0.39, 0.09, 0.10, 0.09, 0.11, 0.10}));
}

TEST_F(SupplyItemColumnsTest, ATypedPriceKeepsTheDecimalsWrittenAndTheValueFollows)
{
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
        Gxdataspace::TSupplyItem row;
        EXPECT_TRUE(Cell(SuppliedColumn::QuantityColumn).Take(row, TCellValue(std::string(c.quantity))));
        EXPECT_TRUE(Cell(SuppliedColumn::PriceColumn).Take(row, TCellValue(std::string(c.price))));
        EXPECT_EQ(row.Prop<"purchase_price">().GetValue(), Currency::FromScaled(c.scaled)) << c.price;
        EXPECT_EQ(row.Prop<"purchase_price_resolution">().GetValue(), c.decimals) << c.price;
        EXPECT_EQ(Shown(row, SuppliedColumn::PriceColumn), c.shownPrice) << c.price;
        EXPECT_EQ(Shown(row, SuppliedColumn::ValueColumn), c.value) << c.price;
    }
    Gxdataspace::TSupplyItem received;
    received.Prop<"accepted_quantity">().SetValue(1500.25);
    EXPECT_EQ(Shown(received, SuppliedColumn::ReceivedColumn), "1 500,25");
}

} // namespace
