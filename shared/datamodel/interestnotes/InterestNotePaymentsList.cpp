#include "datamodel/interestnotes/InterestNotePaymentsList.h"

#include "datamodel/interestnotes/InterestNote.h"

namespace Gxdataspace {

Velmocommons::Currency TInterestNotePaymentsList::GetAmountDue() const
{
    return GetInterestNote()->GetRecords()->GetInterestTotal() - GetPaidAmount();
}

TBasicDocument* TInterestNotePaymentsList::GetDocument() const
{
    return GetInterestNote();
}

TInterestNote* TInterestNotePaymentsList::GetInterestNote() const
{
    return dynamic_cast<TInterestNote*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
