/*
 * Counts, copies and lists a party's bank accounts. Both look-ups share Fill and differ only in
 * the function that makes the text of a line, and both counts share CountFlagged, which takes the
 * column name at compile time.
 */
#include "shared/datamodel/parties/BankAccountsList.h"

namespace Gxdataspace {

template <TColumnName Flag> int TBankAccountsList::CountFlagged() const
{
    int count = 0;
    for (int i = 0; const TBankAccount* account = GetVisibleItem(i); ++i)
        count += account->Prop<Flag>().GetValue() ? 1 : 0;
    return count;
}

template <typename Line>
void TBankAccountsList::Fill(TBankAccountLookup& lines, bool renderedOnly, Line line) const
{
    // Lines left from an earlier call go first, so a lookup can be refilled. The new lines point
    // at the list's own accounts and are valid only as long as those exist.
    lines.clear();
    for (int i = 0; TBankAccount* account = GetVisibleItem(i); ++i)
        if (!renderedOnly || account->Prop<"render">().GetValue())
            lines.emplace_back(line(*account), account);
}

int TBankAccountsList::CountKsef() const
{
    return CountFlagged<"ksef">();
}

int TBankAccountsList::CountRendered() const
{
    return CountFlagged<"render">();
}

TBankAccount* TBankAccountsList::AddCopy(const TBankAccount& account)
{
    TBankAccount* copy = AddNew();
    if (copy != nullptr) {
        copy->AssignAsNew(account, false);
        copy->SetInserted(true);
    }
    return copy;
}

void TBankAccountsList::FillLookup(TBankAccountLookup& lines, bool renderedOnly) const
{
    Fill(lines, renderedOnly,
         [](const TBankAccount& account) { return account.Prop<"number">().GetValue(); });
}

void TBankAccountsList::FillDescriptionLookup(TBankAccountLookup& lines, bool renderedOnly) const
{
    // Blank parts add no extra space: number "12", SWIFT "AB", no bank name and description "x"
    // give "12 AB x".
    Fill(lines, renderedOnly, [](const TBankAccount& account) {
        std::string line = account.Prop<"number">().Trimmed();
        for (const Datacore::TVarcharProperty* part :
             {&account.Prop<"swift">(), &account.Prop<"bank_name">(), &account.Prop<"description">()})
            if (!part->IsBlank())
                line += " " + part->Trimmed();
        return line;
    });
}

// If several accounts are marked as default, the first in the list is returned.
TBankAccount* TBankAccountsList::FindDefault() const
{
    for (int i = 0; TBankAccount* account = GetVisibleItem(i); ++i)
        if (account->Prop<"default">().GetValue())
            return account;
    return nullptr;
}

} // namespace Gxdataspace
