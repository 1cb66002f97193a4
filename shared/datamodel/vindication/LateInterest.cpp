/*
 * Counts whole days late and charges interest for them. LateInterest picks the source of the rate
 * from the document's interest mode and applies it to one period, the same days that DaysAfter
 * counts.
 */
#include "shared/datamodel/vindication/LateInterest.h"

#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/numbers/Interest.h"

#include <cmath>

namespace Gxdataspace {

int DaysAfter(Velmocommons::TDateTime from, Velmocommons::TDateTime to)
{
    // Each date is floored before subtracting, so day 10.9 to day 20.1 counts 10, not 9.
    const double days = std::floor(to) - std::floor(from);
    return days > 0 ? static_cast<int>(days) : 0;
}

Velmocommons::Currency LateInterest(const TVindicationDocumentData& data, double rowRate,
                                    Velmocommons::Currency amount, Velmocommons::TDateTime dueDate,
                                    Velmocommons::TDateTime lastDay)
{
    // The due date itself bears no interest: due on the 10th and charged to the 20th covers the
    // 11th to the 20th, ten days.
    const Velmocommons::TDateTime firstDay = std::floor(dueDate) + 1;
    const std::uint32_t mode = data.Prop<"interest_mode">().GetValue();
    if (mode == InterestModeStatutory) {
        TInterestRatesList* rates = InterestRatesList();
        // Without a rates list the interest is 0.
        return rates == nullptr ? Velmocommons::Currency() : rates->ComputeInterest(amount, firstDay, lastDay);
    }
    const double rate = mode == InterestModeDocumentRate ? data.Prop<"interest_rate">().GetValue() : rowRate;
    return Velmocommons::InterestForPeriod(amount, rate, firstDay, lastDay);
}

} // namespace Gxdataspace
