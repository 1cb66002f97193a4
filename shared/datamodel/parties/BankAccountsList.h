#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/parties/BankAccount.h"

#include <string>
#include <utility>
#include <vector>

namespace Gxdataspace {

// A pick list's lines, each with the account it stands for.
using TBankAccountLookup = std::vector<std::pair<std::string, TBankAccount*>>;

// A party's bank accounts (query 130). Every operation looks only at the accounts not marked
// deleted, in list order.
class TBankAccountsList : public Datacore::TItemsListBase<TBankAccount, 122, 130>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual int CountKsef() const;
    virtual int CountRendered() const;
    // A new inserted account with the other's values, as a new object.
    virtual TBankAccount* AddCopy(const TBankAccount& account);
    // Replaces the lines with one per account (only printed ones when renderedOnly): its number.
    virtual void FillLookup(TBankAccountLookup& lines, bool renderedOnly) const;
    // The same with the trimmed number followed by each of SWIFT, bank name and description that
    // is not blank.
    virtual void FillDescriptionLookup(TBankAccountLookup& lines, bool renderedOnly) const;
    // Null when no account is the default.
    virtual TBankAccount* FindDefault() const;

private:
    template <typename Line> void Fill(TBankAccountLookup& lines, bool renderedOnly, Line line) const;
    template <TColumnName Flag> int CountFlagged() const;
};

} // namespace Gxdataspace
