/*
 * Turns the register's choices into a period, control states and request fields, keeping no state
 * of its own. The start day comes first, from the month or the quarter in force; the end is
 * derived from that start, and the request takes both as text beside the flags. Numbers outside
 * their range are clamped on the way rather than refused, so a period always results.
 */
#include "client/commons/reports/NewSalesRegisterRules.h"

#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/BusinessFields.h"

#include <algorithm>

namespace Clientcommons {

namespace {

int ClampYear(int year)
{
    return std::clamp(year, SalesRegisterFirstYear, SalesRegisterLastYear);
}

std::string Flag(bool on)
{
    return on ? "1" : "0";
}

std::string DayText(Velmocommons::TDateTime day)
{
    return Velmocommons::FormatDateTime("yyyy-mm-dd", day, Velmocommons::TFormatSettings{});
}

} // namespace

TSalesRegisterChoices InitialSalesRegisterChoices(Velmocommons::TDateTime today)
{
    const Velmocommons::TDateParts parts = Velmocommons::DecodeDate(today);
    TSalesRegisterChoices choices;
    choices.Month = parts.month;
    // Only the year is clamped and the month stays: a day in December 1999 gives December 2000.
    choices.MonthYear = ClampYear(parts.year);
    // Zero-based quarter: May gives (5 - 1) / 3 = 1, the second; December gives 11 / 3 = 3.
    choices.Quarter = (parts.month - 1) / 3;
    choices.QuarterYear = ClampYear(parts.year);
    return choices;
}

Velmocommons::TDateTime SalesRegisterStart(const TSalesRegisterChoices& choices)
{
    // Quarter 0 starts in month 1 and quarter 3 in month 3 * 3 + 1 = 10.
    const int month = choices.Quarterly ? std::clamp(choices.Quarter, 0, 3) * 3 + 1 : std::clamp(choices.Month, 1, 12);
    const int year = ClampYear(choices.Quarterly ? choices.QuarterYear : choices.MonthYear);
    // The clamped year and month with day 1 always name a real date, so the result is dereferenced
    // without a check.
    return *Velmocommons::TryEncodeDate(year, month, 1);
}

Velmocommons::TDateTime SalesRegisterEnd(const TSalesRegisterChoices& choices)
{
    // Going to the first day of the next period and one day back needs no month lengths: February
    // 2024 gives 1 March, then 29 February.
    return Velmocommons::IncMonth(SalesRegisterStart(choices), choices.Quarterly ? 3 : 1) - 1;
}

TNewSalesRegisterControls NewSalesRegisterControls(const TSalesRegisterChoices& choices)
{
    const bool document = choices.Vat || choices.VatMp || choices.Internal || choices.Corrections || choices.Daily;
    const bool transaction = choices.Local || choices.Eu || choices.Export;
    return {.Generate = document && transaction,
            .MonthControls = !choices.Quarterly,
            .QuarterControls = choices.Quarterly};
}

std::vector<std::pair<std::string, std::string>> SalesRegisterRequestFields(const TSalesRegisterChoices& choices)
{
    namespace F = Protocol::BusinessFields;
    // The mode itself is not sent, only its dates: the second quarter of 2024 goes out as
    // 2024-04-01 and 2024-06-30.
    return {
        {std::string(F::SalesRegisterStart), DayText(SalesRegisterStart(choices))},
        {std::string(F::SalesRegisterEnd), DayText(SalesRegisterEnd(choices))},
        {std::string(F::SalesRegisterVat), Flag(choices.Vat)},
        {std::string(F::SalesRegisterMp), Flag(choices.VatMp)},
        {std::string(F::SalesRegisterInternal), Flag(choices.Internal)},
        {std::string(F::SalesRegisterCrt), Flag(choices.Corrections)},
        {std::string(F::SalesRegisterDaily), Flag(choices.Daily)},
        {std::string(F::SalesRegisterLocal), Flag(choices.Local)},
        {std::string(F::SalesRegisterEu), Flag(choices.Eu)},
        {std::string(F::SalesRegisterExport), Flag(choices.Export)},
        {std::string(F::SalesRegisterSkipFiscalReceiptAssociated), Flag(choices.SkipFiscalReceiptAssociated)},
    };
}

} // namespace Clientcommons
