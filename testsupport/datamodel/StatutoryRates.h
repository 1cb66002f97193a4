#pragma once

// The statutory late-payment interest rates (the NBP reference rate plus 5.5 points) from 2016, as
// the server's interest-rate table holds them; a way to make them the client's process-wide rates
// list; and a reference calculation of the statutory interest written independently of the code
// under test: it walks the period day by day, finds the rate in force on each day, and rounds each
// rate's share once, in whole integers.

#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GxdataspaceTest {

struct TStatutoryRate
{
    int year, month, day;
    // Hundredths of a percent a year.
    std::int64_t basisPoints;
};

inline const std::vector<TStatutoryRate>& StatutoryRates()
{
    static const std::vector<TStatutoryRate> rates = {
        {2016, 1, 1, 700},   {2020, 3, 18, 650},  {2020, 4, 9, 600},   {2020, 5, 29, 560},  {2021, 10, 7, 600},
        {2021, 11, 4, 675},  {2021, 12, 9, 725},  {2022, 1, 5, 775},   {2022, 2, 9, 825},   {2022, 3, 9, 900},
        {2022, 4, 7, 1000},  {2022, 5, 6, 1075},  {2022, 6, 9, 1150},  {2022, 7, 8, 1200},  {2022, 9, 8, 1225},
        {2023, 9, 7, 1150},  {2023, 10, 5, 1125}, {2025, 5, 8, 1075},  {2025, 7, 3, 1050},  {2025, 9, 4, 1025},
        {2025, 10, 9, 1000}, {2025, 11, 6, 975},
    };
    return rates;
}

inline Velmocommons::TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

inline Velmocommons::Currency Cents(std::int64_t cents)
{
    return Velmocommons::Currency::FromScaled(cents * 100);
}

// Loads the table into the process-wide rates list, as the server would send it (ids, then the
// objects, newest first so that the list has to sort them).
inline void InstallStatutoryRates()
{
    Gxdataspace::TInterestRatesList stored;
    std::vector<Lines> ids;
    const auto& rates = StatutoryRates();
    for (std::size_t i = rates.size(); i-- > 0;) {
        Gxdataspace::TInterestRate* rate = stored.AddNew();
        rate->SetId(static_cast<std::uint32_t>(i + 1));
        rate->Prop<"first_day">().SetValue(Day(rates[i].year, rates[i].month, rates[i].day));
        rate->Prop<"rate">().SetValue(static_cast<double>(rates[i].basisPoints) / 10000.0);
        ids.push_back({std::to_string(i + 1)});
    }
    DatacoreTest::TRecordingConnection connection;
    connection.client.AddReply(SelectReply({2051}, ids));
    connection.client.AddReply(XmlLines(stored));
    Datacore::InvalidatePublicLists();
    ASSERT_EQ(Gxdataspace::InterestRatesList()->GetItemCount(), static_cast<int>(rates.size()));
}

// Half away from zero; the test amounts keep the products well inside 64 bits.
inline std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = (numerator < 0 ? -numerator : numerator) * 2 + denominator;
    const std::int64_t quotient = magnitude / (denominator * 2);
    return static_cast<std::int64_t>(numerator < 0 ? -quotient : quotient);
}

// The statutory interest on the amount for the days from the first to the last, both included,
// each day charged 1/365 of the yearly rate in force that day; each rate's share rounded to cents.
inline Velmocommons::Currency ReferenceStatutoryInterest(Velmocommons::Currency amount,
                                                        Velmocommons::TDateTime first,
                                                        Velmocommons::TDateTime last)
{
    const auto& rates = StatutoryRates();
    std::vector<std::int64_t> daysPerRate(rates.size(), 0);
    for (auto day = static_cast<std::int64_t>(first); day <= static_cast<std::int64_t>(last); ++day) {
        int inForce = -1;
        for (std::size_t i = 0; i < rates.size(); ++i)
            if (Day(rates[i].year, rates[i].month, rates[i].day) <= static_cast<double>(day))
                inForce = static_cast<int>(i);
        if (inForce >= 0)
            ++daysPerRate[static_cast<std::size_t>(inForce)];
    }
    std::int64_t cents = 0;
    for (std::size_t i = 0; i < rates.size(); ++i)
        // Ten-thousandths of a zloty x hundredths of a percent x days / 365 days gives 10^-8
        // zloty; a cent is 10^6 of those.
        cents += DivideRounded(static_cast<std::int64_t>(amount.Scaled()) * rates[i].basisPoints * daysPerRate[i],
                               static_cast<std::int64_t>(365) * 1000000);
    return Cents(cents);
}

} // namespace GxdataspaceTest
