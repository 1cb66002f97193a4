/*
 * Times numbers turned into text and back: doubles and currency in the Polish format, whole
 * numbers from plain and untidy text, and doubles as SQL text. Inputs are set up before each loop
 * and change from pass to pass. A round trip parses the text it has just made, so its time covers
 * both directions.
 */
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Velmocommons;

namespace {

const TFormatSettings Polish = PolishFormatSettings();

// Gives 256 amounts with long fractions, so writing two decimals has to round: the first is
// 609.1823..., written with 609 and 18 hundredths.
std::vector<double> NumberTextAmounts()
{
    std::vector<double> values;
    for (int i = 1; i <= 256; ++i)
        values.push_back(i * 7919.37 / 13.0);
    return values;
}

void BM_NumberText_FloatLocalRoundTrip(benchmark::State& state)
{
    const std::vector<double> values = NumberTextAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string text = FloatToLocalText(values[i++ % values.size()], 2, Polish);
        benchmark::DoNotOptimize(TextToFloat(text, Polish));
    }
}
BENCHMARK(BM_NumberText_FloatLocalRoundTrip);

void BM_NumberText_CurrencyLocalRoundTrip(benchmark::State& state)
{
    std::int64_t scaled = 123456789;
    for (auto _ : state) {
        // The amount moves on before it is used, so the first pass formats 123456789 + 7919 =
        // 123464708 in scaled units.
        const std::string text = CurrencyToLocalText(Currency::FromScaled(scaled += 7919), 2, Polish);
        benchmark::DoNotOptimize(TextToCurrency(text, Polish));
    }
}
BENCHMARK(BM_NumberText_CurrencyLocalRoundTrip);

void BM_NumberText_TextToIntPlainDigits(benchmark::State& state)
{
    const std::string ids[] = {"7", "1024", "123456", "2147483647", "-42"};
    std::size_t i = 0;
    // The 5 must match the number of texts above, as the 3 must in the next benchmark.
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToInt(ids[i++ % 5], Polish));
}
BENCHMARK(BM_NumberText_TextToIntPlainDigits);

void BM_NumberText_TextToIntWithCleanUp(benchmark::State& state)
{
    const std::string texts[] = {"1 024 szt.", "id: 123456", "12,00"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToInt(texts[i++ % 3], Polish));
}
BENCHMARK(BM_NumberText_TextToIntWithCleanUp);

void BM_NumberText_SqlFloatRoundTrip(benchmark::State& state)
{
    const std::vector<double> values = NumberTextAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string text = FloatToSqlText(values[i++ % values.size()], state.range(0));
        benchmark::DoNotOptimize(SqlTextToFloat(text));
    }
}
// Runs twice, with -1 and then 2 as the second argument of FloatToSqlText.
BENCHMARK(BM_NumberText_SqlFloatRoundTrip)->Arg(-1)->Arg(2);

} // namespace
