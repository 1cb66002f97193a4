/*
 * Sets the interest total of the note's records against what was paid here, finding the note two
 * owner steps up.
 */
#include "shared/datamodel/interestnotes/InterestNotePaymentsList.h"

#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/payments/OwnerWalk.h"

namespace Gxdataspace {

Velmocommons::Currency TInterestNotePaymentsList::GetAmountDue() const
{
    // Not held at 0: with no interest and 5.00 paid the result is -5.00.
    return GetInterestNote()->GetRecords()->GetInterestTotal() - GetPaidAmount();
}

TBasicDocument* TInterestNotePaymentsList::GetDocument() const
{
    return GetInterestNote();
}

TInterestNote* TInterestNotePaymentsList::GetInterestNote() const
{
    return OwnerAt<TInterestNote>(*this, 2);
}

} // namespace Gxdataspace
