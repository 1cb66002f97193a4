#pragma once

// One overdue invoice of a reminder or demand (tb_reminderrecords): its number and date, the amount
// to pay and what was paid, in the reminder's currency, and its due date. Days overdue and interest
// run to the reminder's date of issue, so the record must sit in a list of a TReminderData of a
// TReminder for those. Money is exact. Not thread-safe.

#include "shared/datamodel/vindication/VindicationRecords.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <optional>

namespace Gxdataspace {

class TBasicInvoice;
class TReminder;

inline constexpr TColumn ReminderRecordColumns[] = {
    // The invoice's object id and document kind.
    {1222, "document_id", TColumnKind::UnsignedInteger},
    {1223, "document_type", TColumnKind::UnsignedInteger},
    {1224, "document_seq_no", TColumnKind::Varchar},
    {1225, "document_date", TColumnKind::Date},
    {1226, "total_amount", TColumnKind::Currency},
    {1227, "payment_maturity", TColumnKind::Date},
    {1228, "paid_amount", TColumnKind::Currency},
    // A yearly fraction, used in interest mode 2.
    {1229, "interest_rate", TColumnKind::Double},
    {1230, "reminder", TColumnKind::UnsignedInteger},
};

class TReminderRecord : public TVindicationRecord<60, ReminderRecordColumns>
{
public:
    // The invoice's date and due date start as today.
    explicit TReminderRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false);

    // Null when the top of the owner chain is no reminder.
    virtual TReminder* GetReminder() const;
    // Total less paid.
    virtual Velmocommons::Currency GetOutstandingAmount() const;
    // The outstanding amount once the due date has passed, else 0.
    virtual Velmocommons::Currency GetOverdueAmount() const;
    // 0 on a reminder proper; on a demand the interest on the outstanding amount from the day after
    // the due date to the date of issue.
    virtual Velmocommons::Currency GetInterest() const;
    // Whole days from the due date to the date of issue, never below 0.
    virtual int GetDaysOverdue() const;
    // Fills the record from an invoice in the reminder's currency, or from one recalculated into it
    // (amount due and payments converted); an invoice in another currency leaves it as it was. Given
    // what is left to pay (in the invoice's currency, its corrections netted, as the server's lists
    // count it), the total is the payments and that: the amount due once corrected.
    virtual void FillFromInvoice(const TBasicInvoice& invoice, const TReminder& reminder,
                                 std::optional<Velmocommons::Currency> remaining = std::nullopt);
};

} // namespace Gxdataspace
