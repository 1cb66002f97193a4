/*
 * Works out one row's lateness from its own dates, and its interest with the help of the owning
 * note's vindication data. Days late can be asked of a row standing alone; interest needs the
 * whole owner chain in place.
 */
#include "shared/datamodel/interestnotes/InterestNoteRecord.h"

#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/payments/OwnerWalk.h"
#include "shared/datamodel/vindication/LateInterest.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TInterestNoteRecord::TInterestNoteRecord(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                         bool referential)
    : TVindicationRecord(owner, linkColumn, light, referential)
{
    // The floor drops the time of day, so all three dates are whole days and a new row starts 0
    // days late.
    const Velmocommons::TDateTime today = std::floor(Velmocommons::Now());
    Prop<"document_date">().SetValue(today);
    Prop<"payment_maturity">().SetValue(today);
    Prop<"payment_date">().SetValue(today);
}

Velmocommons::Currency TInterestNoteRecord::GetInterest() const
{
    return LateInterest(*GetInterestNote()->GetVindicationData(), Prop<"interest_rate">().GetValue(),
                        Prop<"amount">().GetValue(), Prop<"payment_maturity">().GetValue(),
                        Prop<"payment_date">().GetValue());
}

int TInterestNoteRecord::GetDaysLate() const
{
    return DaysAfter(Prop<"payment_maturity">().GetValue(), Prop<"payment_date">().GetValue());
}

TInterestNote* TInterestNoteRecord::GetInterestNote() const
{
    // One step more than from the list: row, list, data level, note.
    return OwnerAt<TInterestNote>(*this, 3);
}

} // namespace Gxdataspace
