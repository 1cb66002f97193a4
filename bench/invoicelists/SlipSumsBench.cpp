// The sums row of the saved payment documents' list over 100,000 selected rows, all in one
// currency but for every tenth row without one: the one-currency test and the amount column summed,
// beside the plain sum of the same column, in the same run.
#include "bench/support/BenchSize.h"
#include "client/framework/results/SumRules.h"
#include "client/invoicelists/list/SlipListRules.h"

#include "shared/datacore/requests/SelectResult.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct TSlipRows
{
    TSlipRows()
    {
        const int count = BenchSize::Pick(100000, 1000);
        std::vector<std::string> values;
        values.reserve(static_cast<std::size_t>(count) * 3);
        for (int i = 0; i < count; ++i) {
            values.push_back(std::to_string(i + 1));
            values.push_back(std::to_string(100 + i % 900) + ".450000");
            values.push_back(i % 10 == 9 ? "" : "PLN");
        }
        result.LoadFromLists({"791", "786", "796"}, {"Id", "Amount", "Currency"}, {"3", "5", "12"}, values);
        for (int i = 0; i < result.GetRecordCount(); ++i) {
            records.push_back(result.GetRecord(i));
        }
    }

    Datacore::TSelectResult result;
    std::vector<Datacore::TSelectRecord*> records;
};

TSlipRows& SlipRows()
{
    static TSlipRows rows;
    return rows;
}

void PlainAmountSum(benchmark::State& state)
{
    TSlipRows& rows = SlipRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Velmocommons::ColumnSum(rows.records, 1, {}));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.records.size()));
}
BENCHMARK(PlainAmountSum)->Unit(benchmark::kMillisecond);

void AmountSumAfterOneCurrencyTest(benchmark::State& state)
{
    TSlipRows& rows = SlipRows();
    for (auto _ : state) {
        const bool single = Clientinvoicelists::HasSingleSlipCurrency(rows.records);
        benchmark::DoNotOptimize(single ? Velmocommons::ColumnSum(rows.records, 1, {}) : 0.0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.records.size()));
}
BENCHMARK(AmountSumAfterOneCurrencyTest)->Unit(benchmark::kMillisecond);

} // namespace
