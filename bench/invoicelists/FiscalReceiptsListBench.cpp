// The saved fiscal receipts' list over a 100,000-row reply of its query, beside the bare parse of
// the same reply run first, in the same run: the list's own formatting (the numbers padded to six
// digits and their cells' texts), and for comparison the texts of every shown cell of every row,
// which the list draws only for the rows on screen. Counters: ms per run, rows and ratio_to_parse.
// Target: the list's formatting, and every cell's text too, within 1.5x the bare parse.
#include "bench/support/BenchSize.h"
#include "bench/support/ParseRatio.h"
#include "client/framework/results/ValueTexts.h"
#include "client/invoicelists/list/FiscalReceiptListRules.h"
#include "shared/datacore/requests/SelectResult.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using BenchSupport::ReportToParse;
using BenchSupport::Seconds;

const int Receipts = BenchSize::Pick(100000, 1000);

// The query's columns as the server answers them: key, issue date, number, date and time, gross
// and VAT totals, payment mode, printed, invoice, order, products.
const std::vector<std::string> Symbols{"1761", "1795", "1757", "1766", "1763", "1764",
                                       "1755", "1752", "1767", "1917", "1765"};
const std::vector<std::string> Aliases{"Id",          "Issue date", "Number",  "Date & time", "Gross total", "VAT total",
                                       "Payment mode", "Printed",   "Invoice", "Order",       "Products"};
const std::vector<std::string> Types{"3", "8", "2", "7", "5", "5", "12", "1", "12", "12", "12"};

// The server's reply to the list's query, made once.
const std::string& Reply()
{
    static const std::string reply = [] {
        std::vector<std::string> values;
        values.reserve(static_cast<std::size_t>(Receipts) * Symbols.size());
        for (int i = 0; i < Receipts; ++i) {
            const std::string day = std::to_string(10 + i % 18);
            values.push_back(std::to_string(i + 1));
            values.push_back("2026-03-" + day);
            values.push_back(std::to_string(i % 7 == 0 ? 0 : i + 1));
            values.push_back("2026-03-" + day + " 10:" + std::to_string(10 + i % 50) + ":05");
            values.push_back(std::to_string(10 + i % 900) + ".50");
            values.push_back(std::to_string(1 + i % 150) + ".96");
            values.push_back(i % 3 == 0 ? "gotówka" : "karta");
            values.push_back(i % 7 == 0 ? "0" : "1");
            values.push_back(i % 5 == 0 ? "FV/" + std::to_string(i) + "/2026" : "");
            values.push_back(i % 11 == 0 ? "ZAM/" + std::to_string(i) + "/2026" : "");
            values.push_back("CHLEB ZYTNI, BULKA");
        }
        Datacore::TSelectResult result;
        result.LoadFromLists(Symbols, Aliases, Types, values);
        std::vector<std::string> lines;
        result.WriteXml(lines);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }();
    return reply;
}

void BM_FiscalReceiptsBareParse(benchmark::State& state)
{
    const std::string& reply = Reply();
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Datacore::TSelectResult result;
        result.ReadXml(reply);
        rows = result.GetRecordCount();
        seconds += Seconds(started);
    }
    BenchSupport::ParseSeconds() = seconds / static_cast<double>(state.iterations());
    ReportToParse(state, seconds, rows);
}

// The parse, the padding of the numbers and, with allCells, the text of every shown cell (the
// key, the issue date and the products are hidden) with two decimals, else the number cells' only.
void Format(benchmark::State& state, bool allCells)
{
    const std::string& reply = Reply();
    const QLocale locale(QLocale::Polish, QLocale::Poland);
    constexpr int NumberColumn = 2;
    const int lastColumn = allCells ? 9 : NumberColumn;
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Datacore::TSelectResult result;
        result.ReadXml(reply);
        Clientinvoicelists::PadReceiptNumbers(result);
        qsizetype characters = 0;
        for (int row = 0; row < result.GetRecordCount(); ++row) {
            const Datacore::TSelectRecord& record = *result.GetRecord(row);
            for (int column = NumberColumn; column <= lastColumn; ++column)
                characters += Velmocommons::ValueDisplayText(record.GetField(column)->GetText(),
                                                             result.GetColumnType(column), 2, locale)
                                  .size();
        }
        benchmark::DoNotOptimize(characters);
        rows = result.GetRecordCount();
        seconds += Seconds(started);
    }
    ReportToParse(state, seconds, rows);
}

void BM_FiscalReceiptsListFormatting(benchmark::State& state)
{
    Format(state, false);
}

void BM_FiscalReceiptsEveryCellText(benchmark::State& state)
{
    Format(state, true);
}

BENCHMARK(BM_FiscalReceiptsBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiscalReceiptsListFormatting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiscalReceiptsEveryCellText)->Unit(benchmark::kMillisecond);

} // namespace
