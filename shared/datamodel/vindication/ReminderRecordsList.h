#pragma once

// The overdue invoices of a reminder (query 66), held by its TReminderData on 1230, and the
// figures a demand prints: overdue principal, interest and their sum. Every sum is over the rows not
// marked deleted and exact. Not thread-safe.

#include "shared/datamodel/vindication/ReminderRecord.h"

namespace Gxdataspace {

class TReminderRecordsList : public TVindicationRecordsList<TReminderRecord, 60, 66>
{
public:
    using TVindicationRecordsList::TVindicationRecordsList;

    virtual Velmocommons::Currency GetPaidTotal() const;
    virtual Velmocommons::Currency GetOutstandingTotal() const;
    virtual Velmocommons::Currency GetOverdueTotal() const;
    virtual Velmocommons::Currency GetInterestTotal() const;
    // Overdue principal plus interest.
    virtual Velmocommons::Currency GetClaimTotal() const;
    virtual TReminder* GetReminder() const;
};

} // namespace Gxdataspace
