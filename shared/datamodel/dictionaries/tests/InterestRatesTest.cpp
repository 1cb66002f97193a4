#include "shared/datamodel/dictionaries/InterestRatesList.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;
using Velmocommons::TDateTime;

namespace {

TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

Currency Cents(std::int64_t cents)
{
    return Currency::FromScaled(cents * 100);
}

class InterestRatesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    void AddRate(TDateTime firstDay, double rate)
    {
        TInterestRate* item = rates.AddNew();
        item->Prop<"first_day">().SetValue(firstDay);
        item->Prop<"rate">().SetValue(rate);
    }

    TInterestRatesList rates;
};

TEST_F(InterestRatesTest, LastDays)
{
    TInterestRate alone;
    EXPECT_EQ(alone.GetLastDay(), 0.0);
    AddRate(Day(2023, 10, 5), 0.1125);
    EXPECT_EQ(rates.GetItem(0)->GetLastDay(), Day(2100, 1, 1));
    AddRate(Day(2021, 10, 7), 0.08);
    rates.SortByFirstDay();
    EXPECT_EQ(rates.GetItem(0)->Prop<"first_day">().GetValue(), Day(2021, 10, 7));
    EXPECT_EQ(rates.GetItem(0)->GetLastDay(), Day(2023, 10, 4));
    EXPECT_EQ(rates.GetItem(1)->GetLastDay(), Day(2100, 1, 1));
}

struct TInterestCase
{
    TDateTime first;
    TDateTime last;
    std::int64_t expectedCents;
};

TEST_F(InterestRatesTest, InterestAcrossRateChanges)
{
    // Out of order on purpose: the computation sorts first.
    AddRate(Day(2023, 10, 5), 0.10);
    AddRate(Day(2021, 10, 7), 0.08);
    const Currency amount = Cents(100000);
    // Each part: days in force * 1000.00 * rate / 365, rounded to cents.
    const TInterestCase cases[] = {
        // Within one rate: 10 days at 8 %.
        {Day(2022, 1, 1), Day(2022, 1, 10), 219},
        // Four days at 8 % (0.88) and six at 10 % (1.64).
        {Day(2023, 10, 1), Day(2023, 10, 10), 88 + 164},
        // Before the first rate nothing is due.
        {Day(2020, 1, 1), Day(2021, 10, 6), 0},
        // Partly before the first rate: only its days count (2021-10-07..10-16, 10 days at 8 %).
        {Day(2021, 10, 1), Day(2021, 10, 16), 219},
        // A whole year at 8 %; the rate after it adds nothing.
        {Day(2022, 1, 1), Day(2022, 12, 31), 8000},
        // The end before the start.
        {Day(2022, 2, 1), Day(2022, 1, 1), 0},
    };
    for (const TInterestCase& c : cases)
        EXPECT_EQ(rates.ComputeInterest(amount, c.first, c.last), Cents(c.expectedCents)) << c.first;
}

} // namespace
