// The product editor's rules: typed prices and their resolution, the price that follows the base
// price (VAT half up to the unit's resolution), edit texts that read back to the same value under
// either decimal separator, the base price colour and the order of Save's refusals.
#include "client/dictionaries/rules/ProductRules.h"

#include "shared/foundation/numbers/NumUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using Velmocommons::Currency;

// Currency counts ten-thousandths, hence the factor 100: Money(1230) is 12.30.
Currency Money(std::int64_t hundredths)
{
    return Currency::FromScaled(hundredths * 100);
}

// The format settings are shared by the process, so a test that changes them must not leave them
// behind for the next one. The member saved is initialised when the fixture is built, before the
// test body runs, and TearDown puts it back even after a failed ASSERT.
class ProductRules : public testing::Test
{
protected:
    void TearDown() override { Velmocommons::SetUserFormatSettings(saved); }
    Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
};

TEST_F(ProductRules, TypedPricesGiveTheirValueAndResolution)
{
    // More than two typed decimals raise the resolution to 4, where it stays: "0.12345" is rounded
    // to 0.1235. In "1,234.5678" the comma groups and the point is the decimal separator, while in
    // "12,125" the comma is decimal. A text that is no number reads as 0 here and is not refused.
    struct TCase
    {
        const char* text;
        std::int64_t scaled;
        unsigned resolution;
    } const cases[] = {
        {"12", 120000, 2},         {"12.5", 125000, 2},         {"12,125", 121250, 4},
        {"1 234,56", 12345600, 2}, {"1,234.5678", 12345678, 4}, {"", 0, 2},
        {"-3.10", -31000, 2},      {"0.12345", 1235, 4},        {"abc", 0, 2},
    };
    for (const TCase& c : cases) {
        const TPriceText price = ReadPriceText(c.text);
        EXPECT_EQ(price.value.Scaled(), c.scaled) << c.text;
        EXPECT_EQ(price.resolution, c.resolution) << c.text;
    }
}

TEST_F(ProductRules, EditTextsHaveNoGroupingAndReadBackUnchanged)
{
    // The thousands separators are set to show that they do not appear: 1000000,00 is written
    // without the no-break space. 0 still gets its two decimals.
    struct TCase
    {
        const char* decimal;
        const char* thousands;
        std::int64_t scaled;
        unsigned resolution;
        const char* text;
    } const cases[] = {
        {".", ",", 12345600, 2, "1234.56"},
        {",", " ", 12345600, 2, "1234,56"},
        {",", ".", 123456789, 4, "12345,6789"},
        {".", ",", 0, 0, "0.00"},
        {",", "\xC2\xA0", 10000000000, 2, "1000000,00"},
    };
    for (const TCase& c : cases) {
        // Starts from a copy of the saved settings, so the two separators are the only fields that
        // change.
        Velmocommons::TFormatSettings settings = saved;
        settings.decimalSeparator = c.decimal;
        settings.thousandSeparator = c.thousands;
        Velmocommons::SetUserFormatSettings(settings);
        const std::string text = PriceEditText(Currency::FromScaled(c.scaled), c.resolution);
        EXPECT_EQ(text, c.text);
        // Reading uses the same settings as writing, which is the case an edit field meets when
        // its own text comes back.
        EXPECT_EQ(ReadPriceText(text).value.Scaled(), c.scaled) << text;
    }
}

// Each case starts with base 0, so the typed field itself has to set the base to 1 for net or 2
// for gross.
TEST_F(ProductRules, TheOtherPriceFollowsTheBasePrice)
{
    // A gross 100.00 at 23 % gives a net of 81.30. Negative rates carry no VAT, so with -1 or -2
    // the other price simply equals the typed one.
    struct TCase
    {
        TPriceField field;
        const char* text;
        double rate;
        unsigned calcBy;
        std::int64_t net;   // hundredths
        std::int64_t gross; // hundredths
        unsigned resolution;
        unsigned expectedCalcBy;
    } const cases[] = {
        {TPriceField::Net, "10.00", 23, 0, 1000, 1230, 2, 1},
        {TPriceField::Gross, "100.00", 23, 0, 8130, 10000, 2, 2},
        {TPriceField::Gross, "123.45", 23, 0, 10036, 12345, 2, 2},
        // 2.50 at 23 %: the VAT 0.575 rounds half up to 0.58.
        {TPriceField::Net, "2,50", 23, 0, 250, 308, 2, 1},
        {TPriceField::Net, "12", 23, 0, 1200, 1476, 2, 1},
        {TPriceField::Net, "10", -1, 0, 1000, 1000, 2, 1},
        {TPriceField::Gross, "50", -2, 0, 5000, 5000, 2, 2},
    };
    for (const TCase& c : cases) {
        // 7.77 and 9.99 match no expected result, so a price that is left as it was fails the
        // comparison.
        TProductPrices prices{
            .net = Money(777), .gross = Money(999), .rate = c.rate, .calcBy = c.calcBy, .resolution = 2};
        EnterPrice(prices, c.field, c.text);
        EXPECT_EQ(prices.net, Money(c.net)) << c.text;
        EXPECT_EQ(prices.gross, Money(c.gross)) << c.text;
        EXPECT_EQ(prices.resolution, c.resolution) << c.text;
        EXPECT_EQ(prices.calcBy, c.expectedCalcBy) << c.text;
    }
}

// The resolution starts at 2 and must be raised by the typed text before the VAT is rounded; at
// two decimals the VAT would be 2.79 instead of 2.7888.
TEST_F(ProductRules, FourDecimalsRoundTheVatToFourDecimals)
{
    TProductPrices prices{.net = {}, .gross = {}, .rate = 23, .calcBy = 0, .resolution = 2};
    EnterPrice(prices, TPriceField::Net, "12.125");
    EXPECT_EQ(prices.resolution, 4u);
    EXPECT_EQ(prices.gross, Currency::FromScaled(149138)); // 12.125 + 2.78875 -> 2.7888
    EXPECT_EQ(PriceEditText(prices.gross, prices.resolution), "14.9138");
}

TEST_F(ProductRules, ARateChangeKeepsTheBasePriceAndWithoutOneNothingFollows)
{
    // With base 1 the net 10.00 stays and the gross becomes 10.80. With base 2 the gross 12.30
    // stays and the net becomes 12.30 / 1.08, that is 11.39. Bases 0 and 3 name no price, so both
    // amounts stay although the rate is new.
    struct TCase
    {
        unsigned calcBy;
        const char* rate;
        std::int64_t net;
        std::int64_t gross;
    } const cases[] = {
        {1, "8", 1000, 1080}, {2, "8", 1139, 1230}, {1, "zw.", 1000, 1000},
        {0, "8", 1000, 1230}, {3, "5", 1000, 1230},
    };
    for (const TCase& c : cases) {
        TProductPrices prices{
            .net = Money(1000), .gross = Money(1230), .rate = 23, .calcBy = c.calcBy, .resolution = 2};
        EnterPrice(prices, TPriceField::TaxRate, c.rate);
        EXPECT_EQ(prices.net, Money(c.net)) << c.calcBy << " " << c.rate;
        EXPECT_EQ(prices.gross, Money(c.gross)) << c.calcBy << " " << c.rate;
        // Entering a rate does not choose a base, unlike entering a price.
        EXPECT_EQ(prices.calcBy, c.calcBy);
    }
}

// A value outside 1 and 2 is treated as no base, not as an error.
TEST_F(ProductRules, TheBasePriceIsTheOneThatCalcBySays)
{
    const std::pair<unsigned, TBasePrice> cases[] = {
        {0, TBasePrice::None}, {1, TBasePrice::Net}, {2, TBasePrice::Gross}, {3, TBasePrice::None}};
    for (const auto& [calcBy, base] : cases) {
        EXPECT_EQ(BasePriceOf(calcBy), base) << calcBy;
    }
}

TEST_F(ProductRules, SaveRefusesInTheOrderOfTheFields)
{
    // The cases below start from this input and spoil a copy of it. The empty third minimum is
    // part of the valid input, so a blank minimum counts as no fault.
    const TProductInput valid{.name = "Śruba M8",
                              .unitType = "szt.",
                              .fiscal = true,
                              .fiscalName = "SRUBA",
                              .stockManaged = true,
                              .minInventory = "0",
                              .minTotal = "1,5",
                              .minAvailable = ""};
    // Cases with two faults fix the order: the name comes before the unit, the unit before the
    // fiscal name, and the fiscal name before the minimum stocks. Each lambda is called on the
    // spot and yields its changed copy.
    struct TCase
    {
        const char* what;
        TProductInput input;
        TProductFault fault;
    } const cases[] = {
        {"valid", valid, TProductFault::None},
        {"blank name first",
         [&] {
             auto i = valid;
             // Blanks alone count as empty, and the missing unit must not be the fault reported.
             i.name = "  ";
             i.unitType = "";
             return i;
         }(),
         TProductFault::NoName},
        {"unit before fiscal",
         [&] {
             auto i = valid;
             i.unitType = " ";
             i.fiscalName = "";
             return i;
         }(),
         TProductFault::NoUnitType},
        {"fiscal name",
         [&] {
             auto i = valid;
             i.fiscalName = " ";
             // The negative minimum would be a fault by itself, but the fiscal name is checked
             // earlier.
             i.minTotal = "-1";
             return i;
         }(),
         TProductFault::NoFiscalName},
        {"no fiscal name needed",
         [&] {
             auto i = valid;
             // The fiscal name is required just while the product is marked fiscal.
             i.fiscal = false;
             i.fiscalName = "";
             return i;
         }(),
         TProductFault::None},
        {"negative third minimum",
         [&] {
             auto i = valid;
             // Spoils the last of the three minimums, so a check that stopped at the first ones
             // would miss it.
             i.minAvailable = "-0,5";
             return i;
         }(),
         TProductFault::NegativeMinimumStocks},
        {"minimums unchecked without stock",
         [&] {
             auto i = valid;
             // Without stock management the -2 below is not looked at.
             i.stockManaged = false;
             i.minInventory = "-2";
             return i;
         }(),
         TProductFault::None},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FirstProductFault(c.input), c.fault) << c.what;
    }
    EXPECT_STREQ(FaultMessageKey(TProductFault::NegativeMinimumStocks), "ErrorNegativeMinimumStocks");
    // No fault gives an empty string, not a null pointer, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(FaultMessageKey(TProductFault::None), "");
}

TEST_F(ProductRules, RateTextsAreNormalised)
{
    EXPECT_EQ(NormalRateText("23"), "23");
    EXPECT_EQ(NormalRateText("8%"), "8");
    // Letter case and the full stop make no difference; the test compares the two results and does
    // not fix the common text itself.
    EXPECT_EQ(NormalRateText("zw."), NormalRateText("ZW"));
}

} // namespace
