#pragma once

// A document's totals by VAT rate read at once: each rate of its rows, in the document's rate order,
// with its net, VAT and gross, and, when asked for, the same in the recalculation currency, and the
// document's own totals. A reader that needs many rates' totals asks for the table once instead of
// passing over the rows for every amount. Pure values: any thread.

#include "shared/datamodel/invoiceparts/LineAmounts.h"

#include <vector>

namespace Gxdataspace {

struct TRateTotalsRow
{
    double rate = 0.0;
    TLineAmounts totals;
    // Zero unless the table was read with the converted amounts.
    TLineAmounts converted;
};

struct TRateTotalsTable
{
    std::vector<TRateTotalsRow> rows;
    // The document's totals as its total getters answer them, read in the same pass.
    TLineAmounts total;

    bool Has(double rate) const { return Find(rate) != nullptr; }
    // Zero for a rate no row has, as the per-rate getters answer it.
    TLineAmounts TotalsOf(double rate) const;
    TLineAmounts ConvertedOf(double rate) const;
    const TRateTotalsRow* Find(double rate) const;
};

} // namespace Gxdataspace
