// The purchase prices and the insertions' price rule as tables: the decimals a typed price keeps,
// the value of price times quantity, a negative price refused and 0 accepted (also by the
// insertions frame's declaration), and adding enabled only with a row left.
#include "client/warehouse/rules/InsertionRules.h"
#include "client/warehouse/rules/PurchasePrices.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;
using Velmocommons::Currency;

class InsertionRulesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    // The Polish separators users type and see.
    void SetUp() override
    {
        // A typed 12,5 is read by the user's separators, so the cases below depend on these two.
        // The other settings stay as they were.
        Velmocommons::TFormatSettings polish = saved;
        polish.decimalSeparator = ',';
        polish.thousandSeparator = ' ';
        Velmocommons::SetUserFormatSettings(polish);
    }
    // Undoes a process-wide change; without it tests run later in the same process would read
    // numbers the Polish way.
    void TearDown() override { Velmocommons::SetUserFormatSettings(saved); }
    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

TEST_F(InsertionRulesTest, ATypedPriceKeepsItsDecimals)
{
    // Amounts are held in ten-thousandths, so 12,345 is 123450. At least two decimals are kept:
    // 12,5 and 7 both get 2, while 0,1234 keeps its 4.
    const struct
    {
        const char* typed;
        std::int64_t scaled;
        unsigned decimals;
    } cases[] = {
        {"12,345", 123450, 3}, {"12,5", 125000, 2}, {"7", 70000, 2}, {"0,1234", 1234, 4}, {"-1", -10000, 2},
    };
    for (const auto& c : cases) {
        const TTypedPrice price = ReadTypedPrice(c.typed);
        EXPECT_EQ(price.amount, Currency::FromScaled(c.scaled)) << c.typed;
        EXPECT_EQ(price.decimals, c.decimals) << c.typed;
    }
}

TEST_F(InsertionRulesTest, RowsShowTheirPriceAndValue)
{
    // A value is rounded to two decimals whatever the price has: 0,005 times 3 is 0,015 and shows
    // as 0,02, while the price still shows 0,005. Thousands are grouped with the separator set
    // above.
    const struct
    {
        const char* typed;
        double quantity;
        const char* price;
        const char* value;
    } cases[] = {
        {"12,5", 2, "12,50", "25,00"}, {"12,345", 10, "12,345", "123,45"}, {"0,005", 3, "0,005", "0,02"},
        {"1234,5", 1, "1 234,50", "1 234,50"},
    };
    for (const auto& c : cases) {
        Gxdataspace::TInventoryInsertion insertion;
        // The quantity belongs to the insertion and the price to its product; the net value needs
        // both.
        insertion.SetQuantity(c.quantity);
        ApplyTypedPrice(*insertion.GetProduct(), c.typed);
        EXPECT_EQ(PurchasePriceText(*insertion.GetProduct()), c.price) << c.typed;
        EXPECT_EQ(ValueText(insertion.GetNetValue()), c.value) << c.typed;
    }
}

TEST_F(InsertionRulesTest, TheInsertionsFrameIsDeclaredSoundAndRefusesANegativePriceAsAWhole)
{
    const Clientcommons::TItemsFrameSpec& spec = InventoryInsertionsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    EXPECT_EQ(spec.Columns[TInsertionColumns::ActionsColumn].Editor, Clientcommons::TCellEditor::Actions);
    Gxdataspace::TInventoryInsertion insertion;
    const Clientcommons::TItemCell& price = spec.Columns[TInsertionColumns::PriceColumn].Cell;
    // Typing -1 succeeds, because the sign is judged by RowAccepted for the row as a whole. The
    // assertion stops the test if the price was not taken, since the next check would then say
    // nothing about it.
    ASSERT_TRUE(price.Take(insertion, Clientcommons::TCellValue(std::string("-1"))));
    EXPECT_FALSE(spec.RowAccepted(insertion)) << "typed, but refused when the rows are added";
    // Typed into the same row, so 0 has to replace -1 completely for the row to be accepted.
    ASSERT_TRUE(price.Take(insertion, Clientcommons::TCellValue(std::string("0"))));
    EXPECT_TRUE(spec.RowAccepted(insertion));
    EXPECT_EQ(spec.RowRefusedKey, "ErrorNegativePrices");
}

TEST_F(InsertionRulesTest, ANegativePriceIsRefusedAndZeroIsAPrice)
{
    // The rule is called directly here, without the frame's declaration; the limit lies just below
    // 0.
    Gxdataspace::TInventoryInsertion insertion;
    ApplyTypedPrice(*insertion.GetProduct(), "-1");
    EXPECT_FALSE(InsertionPriceAccepted(insertion));
    ApplyTypedPrice(*insertion.GetProduct(), "0");
    EXPECT_TRUE(InsertionPriceAccepted(insertion));
}

TEST_F(InsertionRulesTest, AddingNeedsARowThatIsNotDeleted)
{
    Gxdataspace::TInventoryInsertionsList insertions;
    EXPECT_FALSE(AddToInventoryEnabled(insertions));
    // The pointer is kept to flag this very row later. A list whose one row is flagged deleted
    // counts as empty, so adding is off again.
    Datacore::TBasicDataObject* row = insertions.AddNew();
    EXPECT_TRUE(AddToInventoryEnabled(insertions));
    row->SetDeleted(true);
    EXPECT_FALSE(AddToInventoryEnabled(insertions));
}

TEST_F(InsertionRulesTest, ASupplyPriceKeepsTheDecimalsWrittenAndAReceivedQuantityItsOwn)
{
    // Unlike ReadTypedPrice, this reading has no minimum of two decimals: 12 keeps 0 and shows as
    // 12. Four is the most it keeps here, so 0,12345 is rounded to 0,1235, held as 1235.
    const struct
    {
        const char* typed;
        std::int64_t scaled;
        unsigned decimals;
        const char* shown;
    } prices[] = {
        {"12,125", 121250, 3, "12,125"}, {"12", 120000, 0, "12"}, {"1234,5", 12345000, 1, "1 234,5"},
        {"0,12345", 1235, 4, "0,1235"},
    };
    for (const auto& c : prices) {
        const TTypedPrice price = ReadWrittenPrice(c.typed);
        EXPECT_EQ(price.amount, Currency::FromScaled(c.scaled)) << c.typed;
        EXPECT_EQ(price.decimals, c.decimals) << c.typed;
        EXPECT_EQ(PurchasePriceText(price.amount, price.decimals), c.shown) << c.typed;
    }
    // A received quantity shows no padding zeros: 8 stays 8 and 2.5 becomes 2,5. Nothing received
    // shows as 0, not as an empty text.
    const std::pair<double, const char*> received[] = {{2.5, "2,5"}, {8, "8"}, {1250.25, "1 250,25"}, {0, "0"}};
    for (const auto& [quantity, shown] : received)
        EXPECT_EQ(ReceivedQuantityText(quantity), shown) << quantity;
}

} // namespace
