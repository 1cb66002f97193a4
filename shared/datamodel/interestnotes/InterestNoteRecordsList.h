#pragma once

// The late payments of an interest note (query 68), held by its TInterestNoteData on 1320; the
// note's total is the sum of their interest. Not thread-safe.

#include "shared/datamodel/interestnotes/InterestNoteRecord.h"

namespace Gxdataspace {

class TBasicInvoice;

class TInterestNoteRecordsList : public TVindicationRecordsList<TInterestNoteRecord, 64, 68>
{
public:
    using TVindicationRecordsList::TVindicationRecordsList;

    // Over the rows not marked deleted, exact.
    virtual Velmocommons::Currency GetInterestTotal() const;
    virtual TInterestNote* GetInterestNote() const;
    // Adds, marked inserted, one row for each stored payment of the invoice made after its due
    // date (amounts converted when the invoice is recalculated into the note's currency); without
    // stored payments one row of amount 0 due and paid on the due date. An invoice in another
    // currency adds nothing.
    virtual void AddInvoice(const TBasicInvoice& invoice);
};

} // namespace Gxdataspace
