// The sums row of the invoices list over 100,000 selected rows, one in ten sharing its number with
// the row before in another letter case: the bans rebuilt and one money column summed through
// them, beside the plain sum of the same column.
#include "bench/support/BenchSize.h"
#include "client/framework/results/SumRules.h"
#include "client/invoicelists/display/InvoiceSumBans.h"

#include "shared/datacore/requests/SelectResult.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct TRows
{
    TRows()
    {
        const int count = BenchSize::Pick(100000, 1000);
        std::vector<std::string> values;
        values.reserve(static_cast<std::size_t>(count) * 2);
        for (int i = 0; i < count; ++i) {
            const int number = i % 10 == 9 ? i - 1 : i;
            values.push_back((i % 10 == 9 ? "fv/" : "FV/") + std::to_string(number) + "/2024");
            values.push_back(std::to_string(100 + i % 900) + ".450000");
        }
        result.LoadFromLists({"1793", "2705"}, {"Number", "Gross"}, {"6", "5"}, values);
        for (int i = 0; i < result.GetRecordCount(); ++i) {
            records.push_back(result.GetRecord(i));
        }
    }

    Datacore::TSelectResult result;
    std::vector<Datacore::TSelectRecord*> records;
};

TRows& Rows()
{
    static TRows rows;
    return rows;
}

void PlainColumnSum(benchmark::State& state)
{
    TRows& rows = Rows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Velmocommons::ColumnSum(rows.records, 1, {}));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.records.size()));
}
BENCHMARK(PlainColumnSum)->Unit(benchmark::kMillisecond);

void ColumnSumWithNumberBans(benchmark::State& state)
{
    TRows& rows = Rows();
    Clientinvoicelists::TInvoiceSumBans bans;
    for (auto _ : state) {
        bans.Rebuild(rows.records);
        bans.StartColumn();
        benchmark::DoNotOptimize(Velmocommons::ColumnSum(
            rows.records, 1, [&bans](const Datacore::TSelectField& field) { return bans.Counts(*field.GetOwner()); }));
    }
    state.counters["banned"] = static_cast<double>(bans.BannedCount());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.records.size()));
}
BENCHMARK(ColumnSumWithNumberBans)->Unit(benchmark::kMillisecond);

} // namespace
