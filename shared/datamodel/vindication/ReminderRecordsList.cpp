/*
 * Sums the rows' figures for a reminder or demand. Each total runs one getter or column through
 * SumOverActiveItems and is computed afresh on every call.
 */
#include "shared/datamodel/vindication/ReminderRecordsList.h"

#include "shared/datamodel/payments/ActiveItemsSum.h"
#include "shared/datamodel/payments/OwnerWalk.h"
#include "shared/datamodel/vindication/Reminder.h"

namespace Gxdataspace {

using Velmocommons::Currency;

Currency TReminderRecordsList::GetPaidTotal() const
{
    return SumOverActiveItems(*this, [](const TReminderRecord& record) { return record.Prop<"paid_amount">().GetValue(); });
}

Currency TReminderRecordsList::GetOutstandingTotal() const
{
    return SumOverActiveItems(*this, [](const TReminderRecord& record) { return record.GetOutstandingAmount(); });
}

Currency TReminderRecordsList::GetOverdueTotal() const
{
    return SumOverActiveItems(*this, [](const TReminderRecord& record) { return record.GetOverdueAmount(); });
}

Currency TReminderRecordsList::GetInterestTotal() const
{
    // Rows are rounded to cents before they are added, so the total equals the sum of the single
    // interest amounts.
    return SumOverActiveItems(*this, [](const TReminderRecord& record) { return record.GetInterest(); });
}

Currency TReminderRecordsList::GetClaimTotal() const
{
    // Takes overdue, not outstanding, principal: a row of 100 overdue with 3 interest and a row of
    // 200 not yet due claim 103.
    return GetOverdueTotal() + GetInterestTotal();
}

TReminder* TReminderRecordsList::GetReminder() const
{
    // Two owners up, one fewer than from a record, which starts below this list.
    return OwnerAt<TReminder>(*this, 2);
}

} // namespace Gxdataspace
