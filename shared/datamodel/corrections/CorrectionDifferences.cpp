/*
 * Turns the before and after sides of correction items into contributions, each a rate with its
 * amounts, and sums them by rate. Modes 1 and 2 total each side of a rate first and subtract last;
 * other modes subtract within each item first and sum last. The order matters because VAT and
 * conversions are rounded, so the two paths can differ in the last digit. The converted functions
 * follow the same split, and the totals are built from the rates or parts, not computed
 * separately. Nothing is kept between calls.
 */
#include "shared/datamodel/corrections/CorrectionDifferences.h"

#include "shared/datamodel/invoices/VatRateSummary.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <algorithm>
#include <functional>

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;
using Velmocommons::MoneyDifference;
using Velmocommons::MoneySum;

// An amount that counts under a rate: a side, or an item's difference.
struct TContribution
{
    double rate;
    TLineAmounts amounts;
};

// Looks at the mode alone: a margin correction in mode 1 or 2 also takes the path by sides, and
// RateGroupsOf then reduces it to gross. Values such as 0 or 7 go per item.
bool GroupsBothSides(const TCorrectionTerms& terms)
{
    return terms.mode == static_cast<unsigned>(TCalculationMode::FromNetPerRate) ||
           terms.mode == static_cast<unsigned>(TCalculationMode::FromGrossPerRate);
}

TLineAmounts Difference(const TLineAmounts& after, const TLineAmounts& before)
{
    return {MoneyDifference(after.net, before.net), MoneyDifference(after.vat, before.vat),
            MoneyDifference(after.gross, before.gross)};
}

// Counted per item, an item that keeps its rate is one difference; one that changes it is two, so
// that each rate shows its own part (the VAT register reports per rate): the after side added under
// the after rate and the before side taken off under the before rate.
std::vector<TCorrectionItem> PerRateParts(const TCorrectionItem& item)
{
    // Rates are compared exactly, here as in all the grouping below, so a rate must be the same
    // double on both sides to count as kept.
    if (item.before.rate == item.after.rate)
        return {item};
    // The empty side of each part still carries the part's rate, so part.after.rate names the
    // right group for both. Net 100.00 moved from 23 to 8 gives 0 to 100.00 under 8 and 100.00 to
    // 0 under 23, and the usual after less before yields the signs.
    return {{{item.after.rate, {}}, item.after}, {item.before, {item.before.rate, {}}}};
}

std::vector<TContribution> PerItemContributions(const std::vector<TCorrectionItem>& items,
                                                const TCorrectionTerms& terms)
{
    std::vector<TContribution> contributions;
    for (const TCorrectionItem& item : items)
        for (const TCorrectionItem& part : PerRateParts(item))
            contributions.push_back({part.after.rate, ItemDifference(part, terms)});
    return contributions;
}

// Mode 3 in the recalculation currency: each part's differences converted by themselves.
std::vector<TContribution> ConvertedPerItemContributions(const std::vector<TCorrectionItem>& items,
                                                         const TCorrectionTerms& terms)
{
    std::vector<TContribution> contributions;
    for (const TCorrectionItem& item : items)
        for (const TCorrectionItem& part : PerRateParts(item))
            contributions.push_back({part.after.rate, ConvertedItemDifference(part, terms)});
    return contributions;
}

// A rate that no contribution carries gives zero amounts, not an error.
TLineAmounts SumForRate(const std::vector<TContribution>& contributions, double rate)
{
    TLineAmounts sum;
    for (const TContribution& c : contributions)
        if (c.rate == rate)
            AddAmounts(sum, c.amounts);
    return sum;
}

// The member pointer picks the side, so before and after go through the same code. Each item gives
// one contribution, even when its amounts are zero.
std::vector<TContribution> SideContributions(const std::vector<TCorrectionItem>& items,
                                             TCorrectionSide TCorrectionItem::*side)
{
    std::vector<TContribution> contributions;
    for (const TCorrectionItem& item : items)
        contributions.push_back({(item.*side).rate, (item.*side).amounts});
    return contributions;
}

// The rate's sums made whole as the mode makes a document's (mode 1 from the net sum, mode 2 from
// the gross sum, mode 3 the plain sums), in the groups the pooling makes (VatRateSummary): the
// sides together, and on a final invoice each deduction by itself; a margin document counts gross
// only.
std::vector<TLineAmounts> RateGroupsOf(const std::vector<TContribution>& contributions, double rate,
                                       const TCorrectionTerms& terms)
{
    // Margin is settled before the mode and the pooling: one group, with the gross standing as net
    // too.
    if (terms.margin) {
        const TLineAmounts sum = SumForRate(contributions, rate);
        return {{sum.gross, {}, sum.gross}};
    }
    const auto mode = static_cast<TCalculationMode>(terms.mode);
    TLineAmounts together;
    // The first slot is held for the pooled amounts, which are known only after the loop;
    // deductions line up behind it. There is thus always at least one group, also for a rate
    // without contributions.
    std::vector<TLineAmounts> groups(1);
    for (const TContribution& c : contributions) {
        if (c.rate != rate)
            continue;
        // The sign is read from the amount the mode starts from, the net in mode 1 and otherwise
        // the gross. Zero is not a deduction.
        const Currency value = mode == TCalculationMode::FromNetPerRate ? c.amounts.net : c.amounts.gross;
        // Rounding makes the split matter. Mode 1 at 23 % with nets 10.02 and -5.03: apart the VAT
        // is 2.30 - 1.16 = 1.14, while pooled it would be that of 4.99, which is 1.15.
        if (terms.pooling == TRatePooling::DeductionsApart && value < Currency())
            groups.push_back(RateTotalsOfSums(c.amounts, rate, mode));
        else
            AddAmounts(together, c.amounts);
    }
    groups.front() = RateTotalsOfSums(together, rate, mode);
    return groups;
}

TLineAmounts RateTotals(const std::vector<TContribution>& contributions, double rate, const TCorrectionTerms& terms)
{
    TLineAmounts sum;
    for (const TLineAmounts& group : RateGroupsOf(contributions, rate, terms))
        AddAmounts(sum, group);
    return sum;
}

// Each group converted by itself, as the document converts its rates.
TLineAmounts ConvertedRateTotalsOf(const std::vector<TContribution>& contributions, double rate,
                                   const TCorrectionTerms& terms)
{
    TLineAmounts sum;
    for (const TLineAmounts& group : RateGroupsOf(contributions, rate, terms)) {
        const TLineAmounts converted =
            ConvertedRateTotals(group, rate, static_cast<TCalculationMode>(terms.mode), terms.recalculation);
        // The conversion is given the rate and the mode but not the margin flag, so a margin group
        // is cut back to its converted gross here.
        AddAmounts(sum, terms.margin ? TLineAmounts{converted.gross, {}, converted.gross} : converted);
    }
    return sum;
}

// Keeps the order of first appearance, which BeforeRates passes on to its callers; a sorted set
// would change it.
std::vector<double> DistinctRates(const std::vector<TContribution>& contributions)
{
    std::vector<double> rates;
    for (const TContribution& c : contributions)
        if (std::find(rates.begin(), rates.end(), c.rate) == rates.end())
            rates.push_back(c.rate);
    return rates;
}

} // namespace

TLineAmounts SideForGrossMode(const TCorrectionSide& side, const TCorrectionTerms& terms)
{
    if (terms.mode != static_cast<unsigned>(TCalculationMode::FromNetPerRate))
        return side.amounts;
    const Currency net = side.amounts.net;
    const Currency vat = terms.margin ? Currency() : Velmocommons::VatFromNet(net, side.rate);
    return {net, vat, MoneySum(net, vat)};
}

TLineAmounts ItemDifference(const TCorrectionItem& item, const TCorrectionTerms& terms)
{
    const TLineAmounts d = Difference(item.after.amounts, item.before.amounts);
    // Checked before the mode, so a margin item reports its gross difference even in mode 1, where
    // the gross is otherwise left out.
    if (terms.margin)
        return {d.gross, {}, d.gross};
    switch (static_cast<TCalculationMode>(terms.mode)) {
    case TCalculationMode::FromNetPerRate:
        // The VAT is left out because in this mode it belongs to the rate's whole sum and not to a
        // line: net 100.00 lowered to 80.00 gives -20.00 / 0 / 0.
        return {d.net, {}, {}};
    case TCalculationMode::FromGrossPerRate:
        return {{}, {}, d.gross};
    default:
        return d;
    }
}

TLineAmounts ConvertedItemDifference(const TCorrectionItem& item, const TCorrectionTerms& terms)
{
    // Starts from the item's difference, so amounts the mode leaves out are already zero. The
    // gross is converted from the gross and not added up from the converted net and VAT.
    const TLineAmounts d = ItemDifference(item, terms);
    const auto convert = [&](Currency amount) { return ConvertedAmount(amount, 2, terms.recalculation); };
    return {convert(d.net), convert(d.vat), convert(d.gross)};
}

// Both sides are needed: a rate found only before has a difference to take off, one found only
// after has one to add. Before 23 and 8 with after 23 and -1 gives 23, 8, -1, so negative codes
// come last.
std::vector<double> DifferenceRates(const std::vector<TCorrectionItem>& items, const TCorrectionTerms&)
{
    std::vector<TContribution> sides = SideContributions(items, &TCorrectionItem::before);
    for (const TContribution& after : SideContributions(items, &TCorrectionItem::after))
        sides.push_back(after);
    std::vector<double> rates = DistinctRates(sides);
    std::sort(rates.begin(), rates.end(), std::greater<>());
    return rates;
}

std::vector<double> BeforeRates(const std::vector<TCorrectionItem>& items)
{
    return DistinctRates(SideContributions(items, &TCorrectionItem::before));
}

TLineAmounts DifferenceForRate(const std::vector<TCorrectionItem>& items, double rate,
                               const TCorrectionTerms& terms)
{
    // Each part is already a difference, so a single pass over the rate is enough.
    if (!GroupsBothSides(terms))
        return RateTotals(PerItemContributions(items, terms), rate, terms);
    // A rate missing on one side totals zero there. Net 200.00 moved from 23 % to 8 % in mode 1
    // gives -200.00 / -46.00 / -246.00 under 23.
    return Difference(RateTotals(SideContributions(items, &TCorrectionItem::after), rate, terms),
                      RateTotals(SideContributions(items, &TCorrectionItem::before), rate, terms));
}

TLineAmounts DifferenceTotals(const std::vector<TCorrectionItem>& items, const TCorrectionTerms& terms)
{
    TLineAmounts total;
    // Adding up the rates' results, rounding included, keeps the total equal to the sum of the
    // rates a document lists.
    for (const double rate : DifferenceRates(items, terms))
        AddAmounts(total, DifferenceForRate(items, rate, terms));
    return total;
}

TLineAmounts BeforeForRate(const std::vector<TCorrectionItem>& items, double rate,
                           const TCorrectionTerms& terms)
{
    return RateTotals(SideContributions(items, &TCorrectionItem::before), rate, terms);
}

TLineAmounts BeforeTotals(const std::vector<TCorrectionItem>& items, const TCorrectionTerms& terms)
{
    TLineAmounts total;
    for (const double rate : BeforeRates(items))
        AddAmounts(total, BeforeForRate(items, rate, terms));
    return total;
}

TLineAmounts ConvertedDifferenceForRate(const std::vector<TCorrectionItem>& items, double rate,
                                        const TCorrectionTerms& terms)
{
    // Summed plainly: margin and mode were applied to each part before its conversion, so the rate
    // needs no further totalling.
    if (!GroupsBothSides(terms))
        return SumForRate(ConvertedPerItemContributions(items, terms), rate);
    const auto converted = [&](TCorrectionSide TCorrectionItem::*side) {
        return ConvertedRateTotalsOf(SideContributions(items, side), rate, terms);
    };
    // Both states are converted before the subtraction; converting their difference instead could
    // round to another amount.
    return Difference(converted(&TCorrectionItem::after), converted(&TCorrectionItem::before));
}

TLineAmounts ConvertedDifferenceTotals(const std::vector<TCorrectionItem>& items,
                                       const TCorrectionTerms& terms)
{
    TLineAmounts total;
    if (GroupsBothSides(terms)) {
        for (const double rate : DifferenceRates(items, terms))
            AddAmounts(total, ConvertedDifferenceForRate(items, rate, terms));
        return total;
    }
    // No grouping is needed here: each part falls under exactly one rate, so this equals the sum
    // of the rates' converted differences.
    for (const TContribution& c : ConvertedPerItemContributions(items, terms))
        AddAmounts(total, c.amounts);
    return total;
}

} // namespace Gxdataspace
