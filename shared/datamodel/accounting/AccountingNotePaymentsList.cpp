#include "datamodel/accounting/AccountingNotePaymentsList.h"

#include "datamodel/accounting/AccountingNote.h"
#include "datamodel/payments/OwnerWalk.h"

namespace Gxdataspace {

Velmocommons::Currency TAccountingNotePaymentsList::GetAmountDue() const
{
    return GetAccountingNote()->GetRecords()->GetBalanceTotal() - GetPaidAmount();
}

TBasicDocument* TAccountingNotePaymentsList::GetDocument() const
{
    return GetAccountingNote();
}

TAccountingNote* TAccountingNotePaymentsList::GetAccountingNote() const
{
    return OwnerAt<TAccountingNote>(*this, 2);
}

} // namespace Gxdataspace
