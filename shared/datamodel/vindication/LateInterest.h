#pragma once

// The interest arithmetic that reminders, demands and interest notes share. Money is exact and the
// interest is rounded to cents. Client side: the statutory rates come from the process-wide
// interest rates list, loaded from the server on first use.

#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

// Whole days from one date to a later one, times of day dropped; 0 unless the second is later.
int DaysAfter(Velmocommons::TDateTime from, Velmocommons::TDateTime to);

// The interest on the amount for the days after the due date up to the last day, both ends
// included: in mode 3 each day at the statutory rate then in force, in mode 1 at the document's
// rate, in any other mode at the row's rate. 0 when the last day is not after the due date.
Velmocommons::Currency LateInterest(const TVindicationDocumentData& data, double rowRate,
                                    Velmocommons::Currency amount, Velmocommons::TDateTime dueDate,
                                    Velmocommons::TDateTime lastDay);

} // namespace Gxdataspace
