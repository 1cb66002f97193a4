#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <optional>

// What the tax period frame decides without Qt: the first and last day of a month, a quarter or
// a range, the period a new frame starts with, and which kind a setter switches to, with its
// fall-backs. Any thread.
namespace Velmocommons {

enum class TTaxationPeriodKind { None, Monthly, Quarterly, Arbitrary };

struct TTaxationPeriodAllowed
{
    bool Monthly = true;
    bool Quarterly = true;
    bool Arbitrary = false;

    bool Allows(TTaxationPeriodKind kind) const;
};

// What the frame shows: the kind checked, the year of the up-downs, the month (1 to 12) and quarter
// (1 to 4) chosen, and the range's dates.
struct TTaxationPeriodChoice
{
    TTaxationPeriodKind Kind = TTaxationPeriodKind::Monthly;
    int Year = 0;
    int Month = 1;
    int Quarter = 1;
    TDateTime Since = 0;
    TDateTime Until = 0;
};

// Created on `today`: monthly, the month and quarter of today, the range over today's month.
TTaxationPeriodChoice InitialTaxationPeriod(TDateTime today);

// First and last day, at midnight; the range's dates for any kind but a month or a quarter.
TDateTime TaxationPeriodSince(const TTaxationPeriodChoice& choice);
TDateTime TaxationPeriodUntil(const TTaxationPeriodChoice& choice);
// The month of a monthly, the quarter of a quarterly period; 0 otherwise.
int TaxationPeriodMonthOrQuarter(const TTaxationPeriodChoice& choice);
// The year of a monthly or quarterly period; 0 otherwise.
int TaxationPeriodYear(const TTaxationPeriodChoice& choice);

// A setter's outcome: whether it acts at all (its own kind allowed) and the kind it checks, if any.
struct TTaxationKindSwitch
{
    bool Acts = false;
    std::optional<TTaxationPeriodKind> Check;
};

// The setter of `kind` given `flag`: that kind when set, else the first allowed of its fall-backs
// (monthly: quarterly, arbitrary; quarterly: monthly, arbitrary; arbitrary: monthly, quarterly).
TTaxationKindSwitch SwitchTaxationKind(TTaxationPeriodKind kind, bool flag, const TTaxationPeriodAllowed& allowed);

} // namespace Velmocommons
