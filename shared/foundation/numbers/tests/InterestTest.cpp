#include "shared/foundation/numbers/Interest.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Velmocommons;

namespace {

TDateTime Date(int year, int month, int day)
{
    return *TryEncodeDate(year, month, day);
}

// Interest in grosze on amount grosze at rate in hundredths of a per cent over days, every day at
// 1/365 of the rate, halves away from zero; plain integers.
std::int64_t ReferenceInterest(std::int64_t grosze, std::int64_t rateBasisPoints, std::int64_t days)
{
    const std::int64_t numerator = grosze * rateBasisPoints * days;
    const std::int64_t denominator = 365 * 10000;
    const std::int64_t magnitude =
        (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

} // namespace

TEST(InterestForPeriod, DaysAcrossYearEndsAndLeapYears)
{
    const struct
    {
        const char* name;
        TDateTime start, end;
        std::int64_t days;
    } cases[] = {
        {"one day", Date(2023, 5, 10), Date(2023, 5, 10), 1},
        {"whole common year", Date(2023, 1, 1), Date(2023, 12, 31), 365},
        {"whole leap year", Date(2024, 1, 1), Date(2024, 12, 31), 366},
        {"over the year end", Date(2023, 12, 31), Date(2024, 1, 1), 2},
        {"over 29 February", Date(2024, 2, 28), Date(2024, 3, 1), 3},
        {"three calendar years", Date(2022, 6, 15), Date(2024, 3, 10), 635},
        {"century leap year", Date(2000, 1, 1), Date(2000, 12, 31), 366},
        {"century common year", Date(1900, 1, 1), Date(1900, 12, 31), 365},
    };
    const std::int64_t amounts[] = {100000, 123456789, 1, -250000};
    const std::int64_t rates[] = {1125, 1375, 700, 1};
    for (const auto& c : cases)
        for (const std::int64_t grosze : amounts)
            for (const std::int64_t rate : rates) {
                SCOPED_TRACE(testing::Message() << c.name << ' ' << grosze << ' ' << rate);
                EXPECT_EQ(InterestForPeriod(Currency::FromScaled(grosze * 100),
                                            static_cast<double>(rate) / 10000, c.start, c.end),
                          Currency::FromScaled(ReferenceInterest(grosze, rate, c.days) * 100));
            }
}

TEST(InterestForPeriod, KnownAmounts)
{
    const Currency thousand = Currency::FromScaled(1000 * 10000);
    // 1000.00 at 11.25 % for a day: 0.3082...
    EXPECT_EQ(InterestForPeriod(thousand, 0.1125, Date(2024, 7, 1), Date(2024, 7, 1)),
              Currency::FromScaled(3100));
    EXPECT_EQ(InterestForPeriod(thousand, 0.1125, Date(2023, 1, 1), Date(2023, 12, 31)),
              Currency::FromScaled(1125000));
    // A leap year is worth 366/365 of the rate: 112.808...
    EXPECT_EQ(InterestForPeriod(thousand, 0.1125, Date(2024, 1, 1), Date(2024, 12, 31)),
              Currency::FromScaled(1128100));
    // 36.50 at 1 % for 5 days is exactly half a grosz.
    EXPECT_EQ(InterestForPeriod(Currency::FromScaled(365000), 0.01, Date(2024, 1, 1), Date(2024, 1, 5)),
              Currency::FromScaled(100));
    EXPECT_EQ(InterestForPeriod(Currency::FromScaled(-365000), 0.01, Date(2024, 1, 1), Date(2024, 1, 5)),
              Currency::FromScaled(-100));
}

TEST(InterestForPeriod, EndBeforeStartAndTimesOfDay)
{
    const Currency amount = Currency::FromScaled(1000 * 10000);
    EXPECT_EQ(InterestForPeriod(amount, 0.1125, Date(2024, 3, 2), Date(2024, 3, 1)), Currency());
    // Only the dates count: the evening of the first day to the morning of the next is two days.
    EXPECT_EQ(InterestForPeriod(amount, 0.1125, Date(2024, 3, 1) + 0.9, Date(2024, 3, 2) + 0.1),
              InterestForPeriod(amount, 0.1125, Date(2024, 3, 1), Date(2024, 3, 2)));
    EXPECT_EQ(InterestForPeriod(amount, 0.1125, Date(2024, 3, 1) + 0.9, Date(2024, 3, 1) + 0.1),
              InterestForPeriod(amount, 0.1125, Date(2024, 3, 1), Date(2024, 3, 1)));
    // Before 1899-12-30 the time of day still counts forward from midnight.
    EXPECT_EQ(InterestForPeriod(amount, 0.1125, Date(1899, 12, 29) - 0.5, Date(1899, 12, 29)),
              InterestForPeriod(amount, 0.1125, Date(2024, 3, 1), Date(2024, 3, 1)));
    EXPECT_THROW(InterestForPeriod(amount, 0.1125, 0, 1e12), EConvertError);
}
