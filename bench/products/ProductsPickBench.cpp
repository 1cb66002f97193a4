// One keystroke of the products pick window's name and EAN search over 50,000 products (the
// column filter the window registers on column 500), beside a plain case-insensitive search of
// the same texts held as QStrings, in the same run. Counters: rows, shown rows.
#include "bench/support/BenchSize.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/rules/ListFilterBase.h"
#include "shared/datacore/requests/SelectResult.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const int Rows = BenchSize::Pick(50000, 1000);
constexpr std::uint32_t NameAndEanColumn = 500;

// The phrase typed so far, as the search box holds it (lower-case already).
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

std::string NameAndEan(int i)
{
    const char* kinds[] = {"Śruba", "Wkręt", "Młotek", "Łańcuch", "Żarówka", "Gwóźdź"};
    return std::string(kinds[i % 6]) + " nr " + std::to_string(i) + " " + std::to_string(5900000000000LL + i);
}

// A select reply of the pick query's two columns that matter here: the id and name with EAN.
const std::string& ProductsReply()
{
    static const std::string reply = [] {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<select>\n<columns>\n"
                          "<column symbol=\"461\" alias=\"Id\" type=\"3\" />\n"
                          "<column symbol=\"500\" alias=\"Nazwa / EAN\" type=\"6\" />\n"
                          "</columns>\n";
        for (int i = 0; i < Rows; ++i) {
            xml += "<record>\n<fld value=\"" + std::to_string(i + 1) + "\" />\n<fld value=\"" + NameAndEan(i) +
                   "\" />\n</record>\n";
        }
        return xml + "</select>\n";
    }();
    return reply;
}

const QString Phrase = QStringLiteral("wkręt nr 12");

void BM_PickNameKeystroke(benchmark::State& state)
{
    Datacore::TSelectResult result;
    result.ReadXml(ProductsReply());
    TTypedPhrase typed;
    typed.phrase = Phrase;
    Listcontrols::TColumnFilters filters;
    filters.AddColumnFilter(NameAndEanColumn, Listcontrols::fvtText, typed, Listcontrols::fgAll, &result);
    std::vector<Datacore::TSelectRecord*> visible;
    visible.reserve(static_cast<std::size_t>(Rows));
    filters.FilterRecords(result, visible);
    for (auto _ : state) {
        filters.FilterRecords(result, visible);
        benchmark::DoNotOptimize(visible.data());
    }
    state.counters["rows"] = Rows;
    state.counters["shown"] = static_cast<double>(visible.size());
}
BENCHMARK(BM_PickNameKeystroke)->Unit(benchmark::kMillisecond);

void BM_PlainCaseInsensitiveSearch(benchmark::State& state)
{
    std::vector<QString> texts;
    texts.reserve(static_cast<std::size_t>(Rows));
    for (int i = 0; i < Rows; ++i) {
        texts.push_back(QString::fromStdString(NameAndEan(i)));
    }
    std::vector<const QString*> shown;
    shown.reserve(texts.size());
    for (auto _ : state) {
        shown.clear();
        for (const QString& text : texts) {
            if (text.contains(Phrase, Qt::CaseInsensitive)) {
                shown.push_back(&text);
            }
        }
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["rows"] = Rows;
    state.counters["shown"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_PlainCaseInsensitiveSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
