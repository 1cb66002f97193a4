// The stock event window's rules as tables: the new stock a typed change gives (decimal and h:mm),
// the value of change times price, the enabling, the price kept by the change's sign, the event's
// time of day, and the events list's colours.
#include "client/warehouse/rules/StockEventRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Clientwarehouse;
using Velmocommons::Currency;

class StockEventRulesTest : public testing::Test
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
    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

TEST_F(StockEventRulesTest, TheNewStockFollowsTheTypedChange)
{
    const struct
    {
        double stock;
        const char* change;
        const char* updated;
    } cases[] = {{10, "5", "15"}, {10, "-12", "-2"}, {10, "", "10"}, {10, "2,5", "12,5"}, {1.5, "0:45", "2:15"}, {0, " 3 ", "3"}};
    for (const auto& c : cases)
        EXPECT_EQ(NewStockText(c.stock, c.change), c.updated) << c.change;
}

TEST_F(StockEventRulesTest, TheValueIsChangeTimesPriceWithTwoDecimals)
{
    const struct
    {
        const char* change;
        const char* price;
        const char* value;
    } cases[] = {{"5", "2,50", "12,50"}, {"-4", "2,5", "-10,00"}, {"", "7", "0,00"}, {"1000", "12,345", "12 345,00"}, {"0:30", "10", "5,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(EventValueText(c.change, c.price), c.value) << c.change << " x " << c.price;
}

TEST_F(StockEventRulesTest, SaveNeedsAChangeAndOnlyANewEventTakesOne)
{
    EXPECT_FALSE(StockEventControlsOf(false, "  ").saveEnabled);
    EXPECT_TRUE(StockEventControlsOf(false, "5").saveEnabled);
    EXPECT_TRUE(StockEventControlsOf(false, "5").changeEditable);
    EXPECT_FALSE(StockEventControlsOf(true, "5").changeEditable);
    EXPECT_TRUE(StockEventControlsOf(true, "5").saveEnabled);
}

TEST_F(StockEventRulesTest, ThePriceIsKeptAsPurchaseOrSalePriceByTheChangesSign)
{
    const struct
    {
        const char* change;
        std::int64_t purchase;
        std::int64_t sale;
        unsigned decimals;
    } cases[] = {{"5", 25000, 0, 2}, {"-3", 0, 25000, 2}, {"0", 0, 0, 2}};
    for (const auto& c : cases) {
        Gxdataspace::TStockItemEvent event;
        ApplyTypedEvent(event, c.change, "15", "2,50");
        EXPECT_EQ(event.Prop<"purchase_price">().GetValue(), Currency::FromScaled(c.purchase)) << c.change;
        EXPECT_EQ(event.Prop<"sale_price">().GetValue(), Currency::FromScaled(c.sale)) << c.change;
        EXPECT_EQ(event.Prop<"purchase_price_resolution">().GetValue(), c.decimals);
        EXPECT_EQ(EventPriceText(event), c.purchase + c.sale == 0 ? "0,00" : "2,50");
    }
    Gxdataspace::TStockItemEvent precise;
    ApplyTypedEvent(precise, "1", "11", "1,2345");
    EXPECT_EQ(precise.Prop<"purchase_price_resolution">().GetValue(), 4);
    EXPECT_DOUBLE_EQ(precise.GetUpdatedQuantity()->Prop<"value">().GetValue(), 11);
}

TEST_F(StockEventRulesTest, YesterdaysDateKeepsTheCurrentTimeOfDay)
{
    const Velmocommons::TDateTime now = *Velmocommons::TryEncodeDate(2026, 12, 28) + 0.75;
    const Velmocommons::TDateTime yesterday = *Velmocommons::TryEncodeDate(2026, 12, 27) + 0.1;
    EXPECT_DOUBLE_EQ(EventTime(yesterday, now), *Velmocommons::TryEncodeDate(2026, 12, 27) + 0.75);
    EXPECT_DOUBLE_EQ(EventTime(now, now), now);
}

TEST_F(StockEventRulesTest, IncreasesAreGreenAndANewStockOfNothingRed)
{
    EXPECT_EQ(StockEventColourOf(5), TStockEventColour::Green);
    EXPECT_EQ(StockEventColourOf(0.001), TStockEventColour::Green);
    EXPECT_EQ(StockEventColourOf(0), TStockEventColour::Red);
    EXPECT_EQ(StockEventColourOf(-2), TStockEventColour::Red);
}

} // namespace
