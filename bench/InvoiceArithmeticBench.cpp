/*
 * Times the calculation of single invoice lines, once from the net price and once from the gross
 * price, over the same 1,024 prepared lines.
 */
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Velmocommons;

namespace {

struct TLine
{
    Currency price;
    double rate;
    double quantity;
    double discount;
};

// Prices up to 2000.00, the usual rates with the special ones among them, whole and fractional
// quantities, and a discount on every fourth line.
std::vector<TLine> Lines()
{
    const double rates[] = {23, 8, 5, 0, VatRateExempt, 23, 8, 7.5};
    const double quantities[] = {1, 3, 0.5, 12.25, 1.005, 250, 0.333, 2};
    std::vector<TLine> lines;
    // The rate changes with every line and the quantity with every eighth, so 64 lines pair each
    // rate entry with each quantity. For i = 4 the price is (31676 + 1) * 100 scaled units,
    // 316.77, the rate VatRateExempt, the quantity 1 and the discount 0.20; multiples of 28 get a
    // discount of 0.
    for (int i = 0; i < 1024; ++i)
        lines.push_back({Currency::FromScaled((i * 7919 % 200000 + 1) * 100), rates[i % 8],
                         quantities[i / 8 % 8], i % 4 == 0 ? 0.05 * (i % 7) : 0});
    return lines;
}

// Calc is a template argument, so the function called is fixed at compile time and both variants
// share this loop.
template <auto Calc> void BM_InvoiceArithmetic_Line(benchmark::State& state)
{
    const std::vector<TLine> lines = Lines();
    for (auto _ : state)
        for (const TLine& l : lines) {
            Currency net, vat, gross, otherPrice;
            Calc(l.price, l.rate, l.quantity, l.discount, net, vat, gross, otherPrice, 2);
            benchmark::DoNotOptimize(net);
            benchmark::DoNotOptimize(vat);
            benchmark::DoNotOptimize(gross);
            benchmark::DoNotOptimize(otherPrice);
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_InvoiceArithmetic_Line<CalcLineFromNetPrice>)->Name("BM_InvoiceArithmetic_LineByNet");
BENCHMARK(BM_InvoiceArithmetic_Line<CalcLineFromGrossPrice>)->Name("BM_InvoiceArithmetic_LineByGross");

} // namespace
