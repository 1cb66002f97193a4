#include "datamodel/accounting/AccountingNoteRecord.h"

#include "datamodel/accounting/AccountingNote.h"

namespace Gxdataspace {

using Velmocommons::Currency;

Currency TAccountingNoteRecord::GetBalance() const
{
    return Prop<"debit">().GetValue() - Prop<"credit">().GetValue();
}

Currency TAccountingNoteRecord::GetConvertedBalance() const
{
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
    return dynamic_cast<TAccountingNote*>(GetOwner()->GetOwner()->GetOwner());
}

bool TAccountingNoteRecord::HasTitle() const
{
    return !Prop<"title">().IsBlank();
}

} // namespace Gxdataspace
