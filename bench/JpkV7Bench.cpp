// A JPK_V7M(3) register of 1,000, 10,000 and 100,000 sales rows, in the same run: built from the data
// model's documents by the register builder and written as text, beside libxml2 building the same
// elements with its tree API and serialising them. Target: linear in the rows, within 1.5x of libxml2
// in time and heap. Counters: rows, text_MiB and peak_MiB (the highest heap in use while one file is
// made, from a separate run of the work).
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "bench/support/BenchSize.h"
#include "bench/support/HeapPeak.h"
#include "bench/support/LibxmlFloor.h"
#include "testsupport/datamodel/SummaryDocument.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

using GxdataspaceTest::Pln;
using JpkV7_v3_0::TJpkV7;

const JpkBuilders::TJpkV7InvoicesList& JpkV7Documents(int rows)
{
    static std::map<int, std::unique_ptr<JpkBuilders::TJpkV7InvoicesList>> lists;
    auto& list = lists[rows];
    if (!list) {
        list = std::make_unique<JpkBuilders::TJpkV7InvoicesList>();
        list->DomesticVatQualification = JpkBuilders::VatQualificationDomestic;
        for (int i = 0; i < rows; ++i)
            list->Add(GxdataspaceTest::Sale(
                1, "FV " + std::to_string(i + 1) + "/03/2026",
                {{23, Pln("100.10"), Pln("23.02")}, {8, Pln("50"), Pln("4")}, {-1, Pln("12.5"), Pln("0")}},
                i % 3 == 0 ? "PL5265877635" : "7811767696", "Hurtownia Żuraw nr " + std::to_string(i % 97)));
    }
    return *list;
}

std::string BuiltRegister(int rows)
{
    TJpkV7 schema;
    schema.Initialize();
    schema.SelectVariantM();
    auto& root = *schema.Document();
    root.Naglowek.DataWytworzeniaJPK.Value->SetText("2026-04-10T08:15:00");
    root.Naglowek.NazwaSystemu.Value->SetText("kv");
    root.Naglowek.CelZlozenia.Value->SetText("1");
    root.Naglowek.KodUrzedu.Value->SetText("1471");
    root.Naglowek.Rok.Value->SetText("2026");
    root.Naglowek.Miesiac.Value->SetText("3");
    root.Podmiot1.OsobaNiefizyczna.Chosen = true;
    root.Podmiot1.OsobaNiefizyczna.NIP.Value->SetText("5265877635");
    root.Podmiot1.OsobaNiefizyczna.PelnaNazwa.Value->SetText("Sklep Łąka sp. z o.o.");
    root.Podmiot1.OsobaNiefizyczna.Email.Value->SetText("biuro@laka.pl");
    root.Podmiot1.OsobaNiefizyczna.Telefon.Omitted = true;
    root.Deklaracja.Omitted = true;
    JpkV7Documents(rows).FillJpkV7_v3_0(root);
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.TakeText();
}

const std::string& RegisterText(int rows)
{
    static std::map<int, std::string> texts;
    std::string& text = texts[rows];
    if (text.empty())
        text = BuiltRegister(rows);
    return text;
}

const std::vector<LibxmlFloor::TNode>& RegisterNodes(int rows)
{
    static std::map<int, std::vector<LibxmlFloor::TNode>> nodes;
    std::vector<LibxmlFloor::TNode>& made = nodes[rows];
    if (made.empty())
        made = LibxmlFloor::Nodes(RegisterText(rows));
    return made;
}

// The same elements through libxml2's tree API, serialised; the length of the text.
std::size_t LibxmlRegister(int rows)
{
    return LibxmlFloor::BuildAndSerialise(
        RegisterNodes(rows), "JPK", "http://crd.gov.pl/wzor/2025/12/19/14090/",
        {{"etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"}});
}

void SetJpkV7Counters(benchmark::State& state, int rows, std::int64_t peak)
{
    constexpr double MiB = 1024.0 * 1024.0;
    state.counters["rows"] = rows;
    state.counters["text_MiB"] = static_cast<double>(RegisterText(rows).size()) / MiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
}

void BM_JpkV7RegisterBuildAndWrite(benchmark::State& state)
{
    const int rows = BenchSize::Rows(state.range(0));
    JpkV7Documents(rows);
    RegisterText(rows);
    const std::int64_t peak =
        BenchHeap::PeakHeapOf([rows] { benchmark::DoNotOptimize(BuiltRegister(rows).size()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(BuiltRegister(rows).size());
    SetJpkV7Counters(state, rows, peak);
}
BENCHMARK(BM_JpkV7RegisterBuildAndWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LibxmlJpkV7RegisterBuildAndSerialise(benchmark::State& state)
{
    const int rows = BenchSize::Rows(state.range(0));
    RegisterNodes(rows);
    const std::int64_t peak = BenchHeap::PeakHeapOf([rows] { benchmark::DoNotOptimize(LibxmlRegister(rows)); });
    for (auto _ : state)
        benchmark::DoNotOptimize(LibxmlRegister(rows));
    SetJpkV7Counters(state, rows, peak);
}
BENCHMARK(BM_LibxmlJpkV7RegisterBuildAndSerialise)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
