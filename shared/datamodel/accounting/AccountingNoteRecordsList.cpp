/*
 * Adds up the rows that are not deleted and converts the finished sums through the owning note.
 * The title methods walk the same rows by index until the list returns null.
 */
#include "shared/datamodel/accounting/AccountingNoteRecordsList.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/payments/ActiveItemsSum.h"
#include "shared/datamodel/payments/OwnerWalk.h"

#include <algorithm>

namespace Gxdataspace {

using Velmocommons::Currency;

Currency TAccountingNoteRecordsList::GetBalanceTotal() const
{
    return SumOverActiveItems(*this, [](const TAccountingNoteRecord& record) { return record.GetBalance(); });
}

Currency TAccountingNoteRecordsList::GetCreditTotal() const
{
    return SumOverActiveItems(*this, [](const TAccountingNoteRecord& record) { return record.Prop<"credit">().GetValue(); });
}

Currency TAccountingNoteRecordsList::GetDebitTotal() const
{
    return SumOverActiveItems(*this, [](const TAccountingNoteRecord& record) { return record.Prop<"debit">().GetValue(); });
}

Currency TAccountingNoteRecordsList::GetConvertedBalanceTotal() const
{
    // Debits and credits are converted apart, so this always equals the difference of the two
    // converted totals. At 4.30, debits of 0.03 zloty and credits of 1234.57 give 0.01 - 287.11 =
    // -287.10 euro.
    return GetConvertedDebitTotal() - GetConvertedCreditTotal();
}

Currency TAccountingNoteRecordsList::GetConvertedCreditTotal() const
{
    return GetAccountingNote()->ConvertedAmount(GetCreditTotal());
}

Currency TAccountingNoteRecordsList::GetConvertedDebitTotal() const
{
    return GetAccountingNote()->ConvertedAmount(GetDebitTotal());
}

TAccountingNote* TAccountingNoteRecordsList::GetAccountingNote() const
{
    // One step fewer than from a row: the data level, then the note.
    return OwnerAt<TAccountingNote>(*this, 2);
}

bool TAccountingNoteRecordsList::AllRecordsHaveTitles() const
{
    // The null past the last visible row ends the loop; deleted rows are passed over, so an
    // untitled one does no harm.
    for (int i = 0; const TAccountingNoteRecord* record = GetVisibleItem(i); ++i)
        if (!record->HasTitle())
            return false;
    return true;
}

void TAccountingNoteRecordsList::ListTitles(std::vector<std::string>& titles, bool distinct) const
{
    titles.clear();
    for (int i = 0; const TAccountingNoteRecord* record = GetVisibleItem(i); ++i) {
        std::string title = record->Prop<"title">().GetValue();
        // The search runs over the titles gathered so far, so a repeated title keeps its first
        // place. Texts must match exactly.
        if (!distinct || std::find(titles.begin(), titles.end(), title) == titles.end())
            titles.push_back(std::move(title));
    }
}

} // namespace Gxdataspace
