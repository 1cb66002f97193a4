/*
 * Computes period bounds and kind switches from plain values, keeping no state. One choice carries
 * the fields of all kinds side by side, and its Kind decides which of them a function reads. The
 * last day of a month or quarter is found by stepping whole months on from its first day and one
 * day back. SwitchTaxationKind only answers what to do; the caller moves the radio.
 */
#include "client/framework/frames/TaxationPeriodRules.h"

#include "shared/foundation/dates/DateUtils.h"

#include <array>

namespace Velmocommons {

namespace {

TDateTime FirstDay(int year, int month)
{
    // A year and month that make no date give 0.
    return TryEncodeDate(year, month, 1).value_or(0);
}

} // namespace

bool TTaxationPeriodAllowed::Allows(TTaxationPeriodKind kind) const
{
    switch (kind) {
    case TTaxationPeriodKind::Monthly:
        return Monthly;
    case TTaxationPeriodKind::Quarterly:
        return Quarterly;
    case TTaxationPeriodKind::Arbitrary:
        return Arbitrary;
    case TTaxationPeriodKind::None:
        break;
    }
    return false;
}

TTaxationPeriodChoice InitialTaxationPeriod(TDateTime today)
{
    const TDateParts parts = DecodeDate(today);
    TTaxationPeriodChoice choice;
    choice.Year = parts.year;
    choice.Month = parts.month;
    // Integer division groups the months in threes: May gives (5 - 1) / 3 + 1 = 2, December 11 / 3
    // + 1 = 4.
    choice.Quarter = (parts.month - 1) / 3 + 1;
    choice.Since = FirstDay(parts.year, parts.month);
    // Going back from the next month's first day takes care of month lengths: for February 2024 it
    // is 1 March less a day, the 29th.
    choice.Until = IncMonth(choice.Since, 1) - 1;
    return choice;
}

TDateTime TaxationPeriodSince(const TTaxationPeriodChoice& choice)
{
    switch (choice.Kind) {
    case TTaxationPeriodKind::Monthly:
        return FirstDay(choice.Year, choice.Month);
    case TTaxationPeriodKind::Quarterly:
        // The quarter's first month: quarter 3 gives 3 * 3 - 2 = 7, July.
        return FirstDay(choice.Year, 3 * choice.Quarter - 2);
    default:
        return choice.Since;
    }
}

TDateTime TaxationPeriodUntil(const TTaxationPeriodChoice& choice)
{
    switch (choice.Kind) {
    case TTaxationPeriodKind::Monthly:
        return IncMonth(FirstDay(choice.Year, choice.Month), 1) - 1;
    case TTaxationPeriodKind::Quarterly:
        // Quarter 4 starts on 1 October; three months on is 1 January of the next year, and a day
        // less is 31 December.
        return IncMonth(FirstDay(choice.Year, 3 * choice.Quarter - 2), 3) - 1;
    default:
        return choice.Until;
    }
}

int TaxationPeriodMonthOrQuarter(const TTaxationPeriodChoice& choice)
{
    switch (choice.Kind) {
    case TTaxationPeriodKind::Monthly:
        return choice.Month;
    case TTaxationPeriodKind::Quarterly:
        return choice.Quarter;
    default:
        return 0;
    }
}

int TaxationPeriodYear(const TTaxationPeriodChoice& choice)
{
    return choice.Kind == TTaxationPeriodKind::Monthly || choice.Kind == TTaxationPeriodKind::Quarterly ? choice.Year : 0;
}

TTaxationKindSwitch SwitchTaxationKind(TTaxationPeriodKind kind, bool flag, const TTaxationPeriodAllowed& allowed)
{
    if (!allowed.Allows(kind))
        return {};
    if (flag)
        return {true, kind};
    using enum TTaxationPeriodKind;
    // The order is the preference. Clearing monthly picks quarterly if allowed, and arbitrary only
    // when quarterly is not.
    const std::array<TTaxationPeriodKind, 2> fallBacks = kind == Monthly     ? std::array{Quarterly, Arbitrary}
                                                         : kind == Quarterly ? std::array{Monthly, Arbitrary}
                                                                             : std::array{Monthly, Quarterly};
    for (TTaxationPeriodKind next : fallBacks)
        if (allowed.Allows(next))
            return {true, next};
    // With no other kind allowed the setter still acts: the radios stay as they are, but Switch
    // refreshes the controls and fires OnChange.
    return {true, std::nullopt};
}

} // namespace Velmocommons
