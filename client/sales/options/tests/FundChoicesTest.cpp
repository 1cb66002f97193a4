// The promotion fund choices by table: both lists' items and codes, what a picked fund brings, the
// rates as the dialog writes them and reads them back.
#include "client/sales/options/FundChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// Each row is checked in both directions, so item and code must be inverse within one list: with
// the "no deduction" entry on top code 0 sits at item 1, without it at item 0.
TEST(FundChoices, EachListMapsItsItemsAndCodes)
{
    struct TCase
    {
        bool withNone;
        int item;
        std::uint32_t fund;
    } const cases[] = {
        {true, 0, NoFundDeduction}, {true, 1, 0}, {true, 10, 9}, {false, 0, 0}, {false, 9, 9},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FundOfItem(c.item, c.withNone), c.fund) << c.withNone << " " << c.item;
        EXPECT_EQ(FundItem(c.fund, c.withNone), c.item) << c.withNone << " " << c.fund;
    }
    // No selection and items past the list read as no deduction.
    for (const bool withNone : {true, false}) {
        EXPECT_EQ(FundOfItem(-1, withNone), NoFundDeduction);
        // FundCount + 1 is 11, past the end of both lists; item 10 would not do, as it is code 9
        // in the settings' list.
        EXPECT_EQ(FundOfItem(FundCount + 1, withNone), NoFundDeduction);
        // The last fund code is 9, so 10 is the first value neither list holds.
        EXPECT_EQ(FundItem(10, withNone), std::nullopt) << "keeps the selection";
    }
    EXPECT_EQ(FundItem(NoFundDeduction, false), std::nullopt) << "the dialog has no such item";
}

TEST(FundChoices, APickedFundBringsItsMethodAndRate)
{
    EXPECT_EQ(FundDefaultOf(0), (TFundDefault{FundPerUnit, 0.001}));
    EXPECT_EQ(FundDefaultOf(9), (TFundDefault{FundOfNetValue, 0.2}));
    // Funds 1 to 8 share one method and rate; 0 and 9, checked above, are the exceptions.
    for (std::uint32_t fund = 1; fund <= 8; ++fund)
        EXPECT_EQ(FundDefaultOf(fund), (TFundDefault{FundOfNetValue, 0.1})) << fund;
}

// The edge rows: 0.00004 rounds to 0.0000 and strips down to "0", 12.34567 rounds up in the fourth
// decimal, and 1.0 loses its separator along with its zeros.
TEST(FundChoices, RatesAreWrittenWithFourDecimalsAtMost)
{
    struct TCase
    {
        double rate;
        char separator;
        const char* text;
    } const cases[] = {
        {0.001, ',', "0,001"}, {0.2, ',', "0,2"},   {0.1, '.', "0.1"},          {1.0, ',', "1"},
        {0.15, ',', "0,15"},   {0.00004, ',', "0"}, {12.34567, ',', "12,3457"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FundRateText(c.rate, c.separator), c.text) << c.rate;
}

TEST(FundChoices, TypedRatesAreReadWithEitherSeparatorOrRefused)
{
    EXPECT_DOUBLE_EQ(*ReadFundPercent("0,15"), 0.0015);
    EXPECT_DOUBLE_EQ(*ReadFundPercent("0.15"), 0.0015);
    EXPECT_DOUBLE_EQ(*ReadFundRate(" 0,001 "), 0.001);
    EXPECT_DOUBLE_EQ(*ReadFundRate("0,12345"), 0.1235) << "four decimals";
    EXPECT_DOUBLE_EQ(*ReadFundRate("2"), 2.0);
    // Refused in turn: no text, letters, a second separator, an exponent, a sign, a trailing unit,
    // and a separator without digits.
    for (const char* refused : {"", "abc", "0,1,2", "1e3", "-0,1", "0,1 zł", ","})
        EXPECT_EQ(ReadFundRate(refused), std::nullopt) << refused;
}

} // namespace
