#pragma once

// The arithmetic of a correction's items: each item shows a line as it stood (before) and as it must
// read (after), and the correction counts the differences after - before per item, per VAT rate and
// in total under the calculation mode (1 net per rate, 2 gross per rate, 3 per item). In modes 1 and
// 2 a rate's difference is the rate's after state less its before state, each made whole as the
// mode makes a document's (the VAT of the net or gross sum of the sides at that rate), so that the
// corrected invoice and its corrections add up to the VAT the corrected state carries (net 123.50
// lowered to 86.45 at 23 %: 19.88 - 28.41 = -8.53, where the VAT of -37.05 would be -8.52). A
// changed rate so moves its VAT (before 100.00 at 23 %, after 100.00 at 8 %: VAT -23.00 and
// +8.00). In mode 3 each item's own difference counts under its rate; an item whose rate changed
// counts its sides apart (net 100.00 from 23 % to 8 %: -100.00 / -23.00 / -123.00 and +100.00 /
// +8.00 / +108.00), and the per-rate parts always add up to the totals. In the recalculation
// currency modes 1 and 2 convert each state of a rate as the document converts its rates. A margin
// correction counts gross only: its net is its gross and it has no VAT. Every sum is exact money.
// Pure values: any thread; EConvertError for amounts out of range.

#include "shared/datamodel/invoices/CurrencyRecalculation.h"

#include <vector>

namespace Gxdataspace {

struct TCorrectionSide
{
    // Percent, or a negative special code (no VAT).
    double rate = 0.0;
    // The stored net_value, tax_amount and gross_value.
    TLineAmounts amounts;
};

struct TCorrectionItem
{
    TCorrectionSide before;
    TCorrectionSide after;
};

struct TCorrectionTerms
{
    // calculation_mode; anything but 1 and 2 counts per item.
    unsigned mode = 3;
    bool margin = false;
    TCurrencyRecalculation recalculation;
    // A correction of a final invoice makes each state whole as the final invoice does.
    TRatePooling pooling = TRatePooling::Together;
};

// A side's stored amounts made whole for mode 2 when the terms are those of mode 1, which stores the
// net alone: the gross follows from the net and the rate (a margin line has no VAT, so its gross is
// its net). Under any other terms the amounts as they are.
TLineAmounts SideForGrossMode(const TCorrectionSide& side, const TCorrectionTerms& terms);

// One item's differences: net (0 in mode 2), VAT (only in mode 3) and gross (0 in mode 1).
TLineAmounts ItemDifference(const TCorrectionItem& item, const TCorrectionTerms& terms);
// In the recalculation currency, each difference converted by itself.
TLineAmounts ConvertedItemDifference(const TCorrectionItem& item, const TCorrectionTerms& terms);

// The rates the differences are grouped under, those of both sides, highest first.
std::vector<double> DifferenceRates(const std::vector<TCorrectionItem>& items, const TCorrectionTerms& terms);
// The before rates in the order of their first appearance.
std::vector<double> BeforeRates(const std::vector<TCorrectionItem>& items);

TLineAmounts DifferenceForRate(const std::vector<TCorrectionItem>& items, double rate,
                               const TCorrectionTerms& terms);
TLineAmounts DifferenceTotals(const std::vector<TCorrectionItem>& items, const TCorrectionTerms& terms);
// The before sides alone, grouped under their own rates.
TLineAmounts BeforeForRate(const std::vector<TCorrectionItem>& items, double rate,
                           const TCorrectionTerms& terms);
TLineAmounts BeforeTotals(const std::vector<TCorrectionItem>& items, const TCorrectionTerms& terms);

// Mode 3 sums the converted differences of the items' parts under the rate; modes 1 and 2 take the
// rate's converted after state less its converted before state.
TLineAmounts ConvertedDifferenceForRate(const std::vector<TCorrectionItem>& items, double rate,
                                        const TCorrectionTerms& terms);
TLineAmounts ConvertedDifferenceTotals(const std::vector<TCorrectionItem>& items,
                                       const TCorrectionTerms& terms);

} // namespace Gxdataspace
