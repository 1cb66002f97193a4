// The exchange-rate window's rules: presets, the download request and answer, and the rate OK
// takes.
#include "client/lookups/nbp/ExchangeRateRules.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using TFields = std::vector<std::pair<std::string, std::string>>;

// Checks both sides of the limit: the last day of 1999 is refused and the first of 2000 accepted.
// A date of 0 falls below the limit too.
TEST(ExchangeRateRules, OnlyDatesFrom2000ArePreset)
{
    EXPECT_FALSE(IsPresetRateDate(*Velmocommons::TryEncodeDate(1999, 12, 31)));
    EXPECT_TRUE(IsPresetRateDate(*Velmocommons::TryEncodeDate(2000, 1, 1)));
    EXPECT_FALSE(IsPresetRateDate(0));
}

TEST(ExchangeRateRules, TheTableTypeGoesOnlyWhenTheCurrencyHasOne)
{
    const Velmocommons::TDateTime date = *Velmocommons::TryEncodeDate(2024, 3, 29);
    EXPECT_EQ(NbpRateRequest(date, "EUR", "A (średnie)").Fields(),
              (TFields{{"action", "51"}, {"exaction", "66"}, {"nbpfld_exchangeratedate", "2024-03-29"},
                       {"nbpfld_currencyiso", "EUR"}, {"nbpfld_tabletype", "A"}}));
    // Four fields are the action, the extended action, the date and the currency; an empty type
    // must leave its field out, not send it empty.
    EXPECT_EQ(NbpRateRequest(date, "XYZ", "").Fields().size(), 4u);
}

TEST(ExchangeRateRules, TheAnswerGivesTheRatePerDenominatorAndTheTable)
{
    struct TCase
    {
        const char* content;
        unsigned denominator;
        std::optional<double> rate;
        const char* tableNo;
    };
    // The first two cases cover both line endings, a missing last line break and the scaling by
    // 100. The third lacks the table number, and the fourth has a comma, which is accepted in
    // typed text but not in the answer.
    const TCase cases[] = {
        {"EUR\r\nA\r\n2024-03-29\r\n4.31910000\r\n064/A/NBP/2024\r\n", 1, 4.3191, "064/A/NBP/2024"},
        {"HUF\nA\n2024-03-29\n0.01093900\n064/A/NBP/2024", 100, 1.0939, "064/A/NBP/2024"},
        {"EUR\r\nA\r\n2024-03-29\r\n4.3191\r\n", 1, std::nullopt, ""},
        {"EUR\r\nA\r\n2024-03-29\r\n4,3191\r\n064/A/NBP/2024\r\n", 1, std::nullopt, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.content);
        const std::optional<TDownloadedRate> read = ReadNbpRateContent(c.content, c.denominator);
        // Stops on a mismatch, so c.rate surely holds a value where it is dereferenced below.
        ASSERT_EQ(read.has_value(), c.rate.has_value());
        if (read.has_value()) {
            EXPECT_DOUBLE_EQ(read->rate, *c.rate);
            EXPECT_EQ(read->tableNo, c.tableNo);
        }
    }
}

TEST(ExchangeRateRules, OkTakesOnlyAUsableRate)
{
    struct TCase
    {
        const char* text;
        long long denominator;
        TRateCheck check;
        double rate;
    };
    // Rounding turns 4.31916 into 4.3192, and spaces are dropped even inside the number. Empty
    // text counts as 0, hence NotUsable and not NotANumber. A good rate still fails with a
    // denominator of 0, and keeps its value.
    const TCase cases[] = {
        {"4,3191", 1, TRateCheck::Usable, 4.3191},
        {"4.31916", 1, TRateCheck::Usable, 4.3192},
        {" 1 234,5 ", 1, TRateCheck::Usable, 1234.5},
        {"0", 1, TRateCheck::NotUsable, 0},
        {"", 1, TRateCheck::NotUsable, 0},
        {"-1,5", 1, TRateCheck::NotUsable, -1.5},
        {"4,3191", 0, TRateCheck::NotUsable, 4.3191},
        {"4,31,91", 1, TRateCheck::NotANumber, 0},
        {"abc", 1, TRateCheck::NotANumber, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        const TConfirmedRate confirmed = CheckConfirmedRate(c.text, c.denominator);
        EXPECT_EQ(confirmed.check, c.check);
        EXPECT_DOUBLE_EQ(confirmed.rate, c.rate);
    }
}

} // namespace
