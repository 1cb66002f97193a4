#pragma once

// The rows of an accounting note (query 75), held by its TAccountingNoteData on 1505, and their
// totals over the rows not marked deleted. A converted total converts the finished sum once, so it
// may differ by a rounding step from the sum of the converted rows. Not thread-safe.

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"

#include <string>
#include <vector>

namespace Gxdataspace {

class TAccountingNoteRecordsList : public Datacore::TItemsListBase<TAccountingNoteRecord, 73, 75>
{
public:
    using TItemsListBase::TItemsListBase;

    // Debits less credits.
    virtual Velmocommons::Currency GetBalanceTotal() const;
    virtual Velmocommons::Currency GetCreditTotal() const;
    virtual Velmocommons::Currency GetDebitTotal() const;
    virtual Velmocommons::Currency GetConvertedBalanceTotal() const;
    virtual Velmocommons::Currency GetConvertedCreditTotal() const;
    virtual Velmocommons::Currency GetConvertedDebitTotal() const;
    virtual TAccountingNote* GetAccountingNote() const;
    // True for an empty list.
    virtual bool AllRecordsHaveTitles() const;
    // Replaces the titles with those of the rows in list order, each once when asked to.
    virtual void ListTitles(std::vector<std::string>& titles, bool distinct) const;
};

} // namespace Gxdataspace
