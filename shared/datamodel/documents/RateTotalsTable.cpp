/*
 * Looks up a rate's amounts by a linear scan with exact floating-point comparison; the first
 * matching row wins, and the pointer Find returns lasts only while the rows stay unchanged.
 */
#include "shared/datamodel/documents/RateTotalsTable.h"

namespace Gxdataspace {

const TRateTotalsRow* TRateTotalsTable::Find(double rate) const
{
    for (const TRateTotalsRow& row : rows)
        if (row.rate == rate)
            return &row;
    return nullptr;
}

TLineAmounts TRateTotalsTable::TotalsOf(double rate) const
{
    const TRateTotalsRow* row = Find(rate);
    return row != nullptr ? row->totals : TLineAmounts();
}

TLineAmounts TRateTotalsTable::ConvertedOf(double rate) const
{
    const TRateTotalsRow* row = Find(rate);
    return row != nullptr ? row->converted : TLineAmounts();
}

} // namespace Gxdataspace
