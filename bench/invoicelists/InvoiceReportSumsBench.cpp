// The sums line of the invoices list's report over 100,000 rows, 10,000 of them repeating the
// number of the row before in another letter case: three currency columns under the number bans,
// beside a plain sum of the same three columns, in the same run. Target: within 1.5x the plain sums.
#include "bench/support/BenchSize.h"
#include "client/framework/results/SumRules.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/InvoiceReportSums.h"

#include "shared/datacore/requests/SelectResult.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The ids tie the loaded money columns to the report's column list: the fixture loads under them
// and ReportSumsLine asks for the same ones.
constexpr std::uint32_t ReportGross = 2705;
constexpr std::uint32_t ReportNet = 2706;
constexpr std::uint32_t ReportTax = 2707;

// The pointers in records come from result, so the two are kept together and live equally long.
struct TReportRows
{
    TReportRows()
    {
        const int count = BenchSize::Pick(100000, 1000);
        std::vector<std::string> values;
        values.reserve(static_cast<std::size_t>(count) * 5);
        for (int i = 0; i < count; ++i) {
            // Row 9 takes number 8 and becomes "fv/8/2024" right after "FV/8/2024", so the two
            // differ only in letter case.
            const int number = i % 10 == 9 ? i - 1 : i;
            values.push_back((i % 10 == 9 ? "fv/" : "FV/") + std::to_string(number) + "/2024");
            values.push_back("PLN");
            const std::string base = std::to_string(100 + i % 900);
            values.push_back(base + ".45");
            values.push_back(base + ".00");
            // Adding 10 keeps two decimals, from 0.10 to 0.99. The amounts are not meant to add
            // up: row 0 has gross 100.45, net 100.00 and tax 0.10.
            values.push_back("0." + std::to_string(10 + i % 90));
        }
        // The values lie row by row, so the five pushes above must keep the order of these
        // columns.
        result.LoadFromLists(
            {std::to_string(Clientinvoicelists::InvoiceListColumn::Number),
             std::to_string(Clientinvoicelists::InvoiceListColumn::CurrencyIso), std::to_string(ReportGross),
             std::to_string(ReportNet), std::to_string(ReportTax)},
            {"Number", "Currency", "Gross", "Net", "Tax"}, {"6", "6", "5", "5", "5"}, values);
        for (int i = 0; i < result.GetRecordCount(); ++i) {
            records.push_back(result.GetRecord(i));
        }
    }

    Datacore::TSelectResult result;
    std::vector<Datacore::TSelectRecord*> records;
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops.
TReportRows& ReportRows()
{
    static TReportRows rows;
    return rows;
}

void ReportPlainSums(benchmark::State& state)
{
    TReportRows& rows = ReportRows();
    for (auto _ : state) {
        // Positions in the loaded rows, not ids: gross, net and tax follow the number and the
        // currency.
        for (const int column : {2, 3, 4}) {
            benchmark::DoNotOptimize(Velmocommons::ColumnSum(rows.records, column, {}));
        }
    }
    // A row counts once although three columns are summed, as in ReportSumsLine, so the two rates
    // compare directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.records.size()));
}
BENCHMARK(ReportPlainSums)->Unit(benchmark::kMillisecond);

void ReportSumsLine(benchmark::State& state)
{
    TReportRows& rows = ReportRows();
    const std::vector<Clientinvoicelists::TReportColumn> columns{
        {Clientinvoicelists::InvoiceListColumn::Number, 6}, {ReportGross, 5}, {ReportNet, 5}, {ReportTax, 5}};
    const Velmocommons::TFormatSettings format{.decimalSeparator = ",", .thousandSeparator = " "};
    // Declared outside the loop so that its count can still be read after the last iteration.
    Clientinvoicelists::TInvoiceSumBans bans;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Clientinvoicelists::InvoiceReportSumsLine(rows.records, rows.records, columns, bans, format));
    }
    state.counters["banned"] = static_cast<double>(bans.BannedCount());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.records.size()));
}
BENCHMARK(ReportSumsLine)->Unit(benchmark::kMillisecond);

} // namespace
