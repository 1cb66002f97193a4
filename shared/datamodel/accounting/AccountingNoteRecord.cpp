/*
 * Gives a row's balance and its figures in the note's other currency, which it gets by walking up
 * to the note, since the row itself knows no rate.
 */
#include "shared/datamodel/accounting/AccountingNoteRecord.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/payments/OwnerWalk.h"

namespace Gxdataspace {

using Velmocommons::Currency;

Currency TAccountingNoteRecord::GetBalance() const
{
    return Prop<"debit">().GetValue() - Prop<"credit">().GetValue();
}

Currency TAccountingNoteRecord::GetConvertedBalance() const
{
    // Each side is converted and rounded by itself before the subtraction.
    return GetConvertedDebit() - GetConvertedCredit();
}

Currency TAccountingNoteRecord::GetConvertedCredit() const
{
    return GetAccountingNote()->ConvertedAmount(Prop<"credit">().GetValue());
}

Currency TAccountingNoteRecord::GetConvertedDebit() const
{
    return GetAccountingNote()->ConvertedAmount(Prop<"debit">().GetValue());
}

TAccountingNote* TAccountingNoteRecord::GetAccountingNote() const
{
    // Three owners up: the rows list, the data level, then the note.
    return OwnerAt<TAccountingNote>(*this, 3);
}

bool TAccountingNoteRecord::HasTitle() const
{
    return !Prop<"title">().IsBlank();
}

} // namespace Gxdataspace
