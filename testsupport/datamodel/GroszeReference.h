#pragma once

// Money in whole grosze for the invoice tests, and the integer arithmetic they check against:
// rounding, line values and per-rate totals computed in whole grosze only.

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace GxdataspaceTest {

inline Velmocommons::Currency Grosze(std::int64_t grosze) { return Velmocommons::Currency::FromScaled(grosze * 100); }

// Numerator / denominator rounded halves away from zero, in integers only.
inline std::int64_t RoundDiv(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = (2 * std::llabs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

struct TReferenceLine
{
    std::int64_t priceGrosze;
    int ratePercent; // -1: exempt
    std::int64_t quantityThousandths;
    int discountPercent;
};

// The discounted unit price (rounded to grosze) times the quantity, rounded to grosze.
inline std::int64_t ReferenceValue(const TReferenceLine& r)
{
    const std::int64_t discounted = r.priceGrosze - RoundDiv(r.priceGrosze * r.discountPercent, 100);
    return RoundDiv(discounted * r.quantityThousandths, 1000);
}

inline std::int64_t RateOf(int ratePercent) { return ratePercent < 0 ? 0 : ratePercent; }

// A fixed pseudo-random set of lines over the usual rates, exempt among them.
inline std::vector<TReferenceLine> ReferenceLines(int count = 60)
{
    std::vector<TReferenceLine> lines;
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    const int rates[] = {23, 8, 5, 0, -1};
    for (int i = 0; i < count; ++i)
        lines.push_back({static_cast<std::int64_t>(next(50000)) + 1, rates[next(5)],
                         static_cast<std::int64_t>(next(5000)) + 1, static_cast<int>(next(4)) * 5});
    return lines;
}

struct TReferenceTotals
{
    std::int64_t net = 0, vat = 0, gross = 0;
};

// Per rate, highest first. Mode 1: the lines are net values and the VAT is due on each rate's net
// sum; mode 2: gross values, the VAT contained in each rate's gross sum; mode 3: net values, each
// line's VAT summed.
inline std::map<int, TReferenceTotals, std::greater<>> ReferenceRateTotals(const std::vector<TReferenceLine>& lines,
                                                                           unsigned mode)
{
    std::map<int, std::int64_t, std::greater<>> sums, lineVat;
    for (const TReferenceLine& r : lines) {
        const std::int64_t value = ReferenceValue(r);
        sums[r.ratePercent] += value;
        lineVat[r.ratePercent] += RoundDiv(value * RateOf(r.ratePercent), 100);
    }
    std::map<int, TReferenceTotals, std::greater<>> totals;
    for (const auto& [rate, sum] : sums) {
        TReferenceTotals& t = totals[rate];
        if (mode == 2) {
            t.gross = sum;
            t.vat = RoundDiv(sum * RateOf(rate), 100 + RateOf(rate));
            t.net = t.gross - t.vat;
        } else {
            t.net = sum;
            t.vat = mode == 1 ? RoundDiv(sum * RateOf(rate), 100) : lineVat[rate];
            t.gross = t.net + t.vat;
        }
    }
    return totals;
}

} // namespace GxdataspaceTest
