/*
 * Times turning twelve money amounts into words in the language given as the benchmark argument.
 * For -1 the generic conversion is first switched on in a loaded translation shell; the timed loop
 * is the same for every argument.
 */
#include "shared/foundation/numbers/FloatToLiteral.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace Velmocommons;

namespace {

const TCurrencyData Zloty{"złoty", "złote", "złotych", "zloty", "PLN", "zł"};

// Amounts of the size invoices carry, from cents to hundreds of millions.
constexpr std::array<double, 12> LiteralAmounts = {0.5,       1.0,       12.34,      22.0,
                                            101.01,    1234.56,   21000.0,    101000.99,
                                            1001000.0, 2345678.9, 21000000.0, 987654321.99};

void BM_FloatToLiteral(benchmark::State& state)
{
    const int language = static_cast<int>(state.range(0));
    if (language == -1) {
        InitGUITransl();
        // A failed load leaves the section at -1 and still goes on to GTL_SetValueW, whose false
        // result ends the run with an error before anything is timed.
        const int section = GTL_LoadShellRes(20111) ? GTL_GetSectionIndex("Numbers") : -1;
        if (!GTL_SetValueW(section, GTL_GetValueIndex(section, "NumbersToWords"), "GENERIC")) {
            state.SkipWithError("The Polish document shell could not be prepared.");
            return;
        }
    }
    for (auto _ : state)
        for (const double amount : LiteralAmounts)
            benchmark::DoNotOptimize(FloatToLiteral(amount, &Zloty, language));
    // One iteration converts 12 amounts, so 1000 iterations count as 12000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(LiteralAmounts.size()));
}
// Polish, English, German, Dutch, and the digit-by-digit form from the shell.
BENCHMARK(BM_FloatToLiteral)->Arg(0)->Arg(1)->Arg(2)->Arg(5)->Arg(-1);

} // namespace
