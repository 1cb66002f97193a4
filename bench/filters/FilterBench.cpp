// One keystroke of the incremental filter over the rows of a large sales list (the columns of the
// sales documents list, 100,000 rows) beside the bare parse of the same reply by the data core's
// reader, and the values a header filter offers after a load. Counters: rows, shown rows, the heap
// allocations the keystroke makes per row (none once the filter's buffers have grown), values.
#include "bench/support/BenchSize.h"
#include "client/listcontrols/filters/rules/CellTexts.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/rules/ColumnValues.h"
#include "client/listcontrols/filters/rules/ListFilterBase.h"
#include "shared/datacore/requests/SelectResult.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long long> g_allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

const int Rows = BenchSize::Pick(100000, 1000);

// The phrase typed so far, as the incremental search filter holds it (lower-case already).
class TTypedPhrase : public Listcontrols::TListFilterBase
{
public:
    QString phrase;

    TTypedPhrase()
    {
        MatchText = true;
        ClosedList = false;
        ValueLowerCase = 1;
    }
    bool IsActive() const override { return !phrase.isEmpty(); }
    void SetActive(bool) override {}
    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned) const override { return phrase; }
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool) override {}
    QString GetDescription() const override { return {}; }
    void SetDescription(const QString&) override {}
    void ReloadValues(const Datacore::TSelectResult&, std::uint32_t) override {}
    void SelectValue(const QString&) override {}
    void ClearValue() override {}
};

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '&' ? std::string("&amp;") : c == '"' ? std::string("&quot;") : std::string(1, c);
    return out;
}

// A select reply of the sales documents list's shape: number, dates, customer, city, amounts.
const std::string& SalesReply()
{
    static const std::string reply = [] {
        const char* cities[] = {"Łódź", "Kraków", "Gdańsk", "Poznań", "Wrocław", "Zielona Góra"};
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<select>\n<columns>\n"
                          "<column symbol=\"1\" alias=\"Id\" type=\"2\" />\n"
                          "<column symbol=\"2\" alias=\"Numer\" type=\"6\" />\n"
                          "<column symbol=\"3\" alias=\"Data\" type=\"8\" />\n"
                          "<column symbol=\"4\" alias=\"Kontrahent\" type=\"6\" />\n"
                          "<column symbol=\"5\" alias=\"Miasto\" type=\"6\" />\n"
                          "<column symbol=\"6\" alias=\"Netto\" type=\"5\" />\n"
                          "<column symbol=\"7\" alias=\"Brutto\" type=\"5\" />\n"
                          "<column symbol=\"8\" alias=\"Zapłacono\" type=\"1\" />\n"
                          "</columns>\n";
        for (int i = 0; i < Rows; ++i) {
            const std::string values[] = {std::to_string(i + 1),
                                          "FV/" + std::to_string(i % 999 + 1) + "/2024",
                                          "2024-" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "-15",
                                          "Przedsiębiorstwo Handlowe Nr " + std::to_string(i % 5000) + " Sp. z o.o.",
                                          cities[i % 6],
                                          std::to_string(1000 + i % 90000) + ".00",
                                          std::to_string(1230 + i % 90000) + ".00",
                                          i % 2 ? "1" : "0"};
            xml += "<record>\n";
            for (const auto& value : values)
                xml += "<fld value=\"" + Escaped(value) + "\" />\n";
            xml += "</record>\n";
        }
        return xml + "</select>\n";
    }();
    return reply;
}

void BM_BareParse(benchmark::State& state)
{
    const std::string& reply = SalesReply();
    for (auto _ : state) {
        Datacore::TSelectResult result;
        result.ReadXml(reply);
        benchmark::DoNotOptimize(result.GetRecordCount());
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

// A phrase typed into the filter of the customer column, as one more keystroke: the set reads the
// phrase once and tests every row.
void BM_IncrementalFilterKeystroke(benchmark::State& state)
{
    Datacore::TSelectResult result;
    result.ReadXml(SalesReply());
    TTypedPhrase phrase;
    phrase.phrase = QStringLiteral("nr 12");
    Listcontrols::TColumnFilters filters;
    filters.AddColumnFilter(4, Listcontrols::fvtText, phrase, Listcontrols::fgAll, &result);
    std::vector<Datacore::TSelectRecord*> visible;
    visible.reserve(static_cast<std::size_t>(Rows));
    filters.FilterRecords(result, visible); // the buffers grow once
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        filters.FilterRecords(result, visible);
        allocations += g_allocations.load() - before;
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["rows"] = Rows;
    state.counters["shown"] = static_cast<double>(visible.size());
    state.counters["allocations_per_row"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations()) / Rows;
}
BENCHMARK(BM_IncrementalFilterKeystroke)->Unit(benchmark::kMillisecond);

// The values a header filter offers after a load: the distinct texts of a column in Polish order;
// the argument is the column (1 the number of each row, all distinct; 4 the customer, 5,000 distinct).
void BM_OfferedValues(benchmark::State& state)
{
    Datacore::TSelectResult result;
    result.ReadXml(SalesReply());
    const auto column = static_cast<std::uint32_t>(state.range(0));
    qsizetype count = 0;
    for (auto _ : state) {
        const QStringList values =
            Listcontrols::DistinctColumnValues(result, column, Listcontrols::fvtText, Listcontrols::TStoredCellTexts::Instance());
        count = values.size();
        benchmark::DoNotOptimize(values.constData());
    }
    state.counters["rows"] = Rows;
    state.counters["values"] = static_cast<double>(count);
}
BENCHMARK(BM_OfferedValues)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
