/*
 * Works out what is still due on a note by walking up to the note and back down to its rows.
 */
#include "shared/datamodel/accounting/AccountingNotePaymentsList.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/payments/OwnerWalk.h"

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
    // Two owners up: the note's data level, then the note.
    return OwnerAt<TAccountingNote>(*this, 2);
}

} // namespace Gxdataspace
