#include "datamodel/accounting/AccountingNotePaymentsList.h"

#include "datamodel/accounting/AccountingNote.h"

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
    return dynamic_cast<TAccountingNote*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
