/*
 * Checks the day count and the interest in each mode. Statutory results are compared with a
 * separate reference computation over the installed rates, and the flat rates with sums worked out
 * by hand in cents.
 */
#include "shared/datamodel/vindication/LateInterest.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/datamodel/StatutoryRates.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;
using Velmocommons::TDateTime;

// The document data is new for each test, while the registered model and the rates are shared by
// the whole suite.
class LateInterestTest : public ::testing::Test
{
protected:
    // Runs once before the first test, because LateInterest takes the statutory rates from a
    // process-wide list and not from the fixture.
    static void SetUpTestSuite()
    {
        RegisterDataModel();
        InstallStatutoryRates();
    }

    TVindicationDocumentData data;
};

TEST_F(LateInterestTest, DaysAfter)
{
    EXPECT_EQ(DaysAfter(Day(2024, 3, 10), Day(2024, 3, 20)), 10);
    // Only 9.2 days pass between these moments, but ten calendar days do.
    EXPECT_EQ(DaysAfter(Day(2024, 3, 10) + 0.9, Day(2024, 3, 20) + 0.1), 10);
    // Later on the same day is not a day late.
    EXPECT_EQ(DaysAfter(Day(2024, 3, 10), Day(2024, 3, 10) + 0.99), 0);
    EXPECT_EQ(DaysAfter(Day(2024, 3, 20), Day(2024, 3, 10)), 0);
    // The period takes in 29 February 2024, hence 366.
    EXPECT_EQ(DaysAfter(Day(2023, 12, 31), Day(2024, 12, 31)), 366);
}

// One statutory case: the text shown on failure, the amount in cents, the due date and the last
// day charged.
struct TStatutoryCase
{
    const char* what;
    std::int64_t cents;
    TDateTime due;
    TDateTime last;
};

TEST_F(LateInterestTest, StatutoryRatesAcrossRateChangesAndYearEnds)
{
    // Each period begins the day after the due date. The cases cross rate changes and year ends,
    // and the negative amount must give interest too, not 0.
    const TStatutoryCase cases[] = {
        {"ten days at one rate", 100000, Day(2024, 3, 10), Day(2024, 3, 20)},
        {"one day", 100000, Day(2024, 3, 10), Day(2024, 3, 11)},
        {"across a rate change", 1234567, Day(2023, 8, 31), Day(2023, 9, 15)},
        {"across two rate changes", 500000, Day(2023, 8, 1), Day(2023, 11, 30)},
        {"across a year end", 777777, Day(2022, 12, 15), Day(2023, 1, 20)},
        {"a whole leap year", 1000000, Day(2023, 12, 31), Day(2024, 12, 31)},
        {"the changes of 2022 and two year ends", 4300000, Day(2021, 9, 30), Day(2023, 2, 1)},
        {"from before the first rate", 100000, Day(2015, 12, 20), Day(2016, 1, 10)},
        {"the last rate still running", 250050, Day(2025, 10, 31), Day(2026, 3, 1)},
        {"a negative amount", -99999, Day(2020, 3, 1), Day(2020, 6, 30)},
    };
    data.Prop<"interest_mode">().SetValue(InterestModeStatutory);
    for (const TStatutoryCase& c : cases) {
        const Currency amount = Cents(c.cents);
        // The reference takes the first day charged, so the due date is moved on by one as
        // LateInterest does itself.
        const Currency expected = ReferenceStatutoryInterest(amount, c.due + 1, c.last);
        // The row rate of 50 % is a decoy: the statutory mode must ignore it.
        EXPECT_EQ(LateInterest(data, 0.5, amount, c.due, c.last), expected) << c.what;
        // Keeps a case from passing merely because both sides are 0.
        EXPECT_NE(expected, Currency()) << c.what;
    }
    // 1000.00 for ten days at 11.25 %: 3.08.
    EXPECT_EQ(LateInterest(data, 0.0, Cents(100000), Day(2024, 3, 10), Day(2024, 3, 20)), Cents(308));
    // The first day charged would be the 11th, after the last day, so the period is empty.
    EXPECT_EQ(LateInterest(data, 0.0, Cents(100000), Day(2024, 3, 10), Day(2024, 3, 10)), Currency());
    EXPECT_EQ(LateInterest(data, 0.0, Cents(100000), Day(2024, 3, 10), Day(2024, 3, 1)), Currency());
}

TEST_F(LateInterestTest, DocumentAndRowRates)
{
    // 1234.56 for 45 days at 8 %: 123456 x 0.08 x 45 / 365 = 1217.65... cents.
    const Currency amount = Cents(123456);
    // 30 days in December and 15 in January. The year is 365 days even for the 2024 part: with 366
    // there the sum would be 1216.54 cents and round to 1217, not 1218.
    const TDateTime due = Day(2023, 12, 1);
    const TDateTime last = Day(2024, 1, 15);
    data.Prop<"interest_rate">().SetValue(0.08);
    data.Prop<"interest_mode">().SetValue(InterestModeDocumentRate);
    // The row's 50 % must not count in this mode.
    EXPECT_EQ(LateInterest(data, 0.5, amount, due, last), Cents(1218));
    data.Prop<"interest_mode">().SetValue(InterestModeRowRate);
    // At the row's 12 %: 1826.47... cents.
    EXPECT_EQ(LateInterest(data, 0.12, amount, due, last), Cents(1826));
    // 0 is none of the named modes and falls back on the row's rate, as mode 2 does.
    data.Prop<"interest_mode">().SetValue(0);
    EXPECT_EQ(LateInterest(data, 0.12, amount, due, last), Cents(1826));
    // With the dates swapped the last day lies before the due date, so nothing is charged.
    EXPECT_EQ(LateInterest(data, 0.12, amount, last, due), Currency());
}

} // namespace
