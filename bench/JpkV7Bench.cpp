// A JPK_V7M(3) register of 10,000 sales rows, in the same run: built from the data model's documents
// by the register builder and written as text, beside libxml2 building the same elements with its
// tree API and serialising them. Counters: rows, text_MiB and peak_MiB (the highest heap in use while
// one file is made, from a separate run of the work).
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "bench/support/BenchSize.h"
#include "bench/support/HeapPeak.h"
#include "bench/support/LibxmlFloor.h"
#include "testsupport/datamodel/SummaryDocument.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using GxdataspaceTest::Pln;
using JpkV7_v3_0::TJpkV7;

int RowCount()
{
    return BenchSize::Pick(10000, 20);
}

const Gxdataspace::TJpkV7InvoicesList& Documents()
{
    static const auto list = [] {
        auto made = std::make_unique<Gxdataspace::TJpkV7InvoicesList>();
        made->DomesticVatQualification = Gxdataspace::VatQualificationDomestic;
        for (int i = 0; i < RowCount(); ++i)
            made->Add(GxdataspaceTest::Sale(
                1, "FV " + std::to_string(i + 1) + "/03/2026",
                {{23, Pln("100.10"), Pln("23.02")}, {8, Pln("50"), Pln("4")}, {-1, Pln("12.5"), Pln("0")}},
                i % 3 == 0 ? "PL5265877635" : "7811767696", "Hurtownia Żuraw nr " + std::to_string(i % 97)));
        return made;
    }();
    return *list;
}

std::string BuiltRegister()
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
    Documents().FillJpkV7_v3_0(root);
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

const std::string& RegisterText()
{
    static const std::string text = BuiltRegister();
    return text;
}

const std::vector<LibxmlFloor::TNode>& RegisterNodes()
{
    static const std::vector<LibxmlFloor::TNode> nodes = LibxmlFloor::Nodes(RegisterText());
    return nodes;
}

// The same elements through libxml2's tree API, serialised; the length of the text.
std::size_t LibxmlRegister()
{
    return LibxmlFloor::BuildAndSerialise(
        RegisterNodes(), "JPK", "http://crd.gov.pl/wzor/2025/12/19/14090/",
        {{"etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"}});
}

void SetCounters(benchmark::State& state, std::int64_t peak)
{
    constexpr double MiB = 1024.0 * 1024.0;
    state.counters["rows"] = RowCount();
    state.counters["text_MiB"] = static_cast<double>(RegisterText().size()) / MiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
}

void BM_JpkV7RegisterBuildAndWrite(benchmark::State& state)
{
    Documents();
    const std::int64_t peak = BenchHeap::PeakHeapOf([] { benchmark::DoNotOptimize(BuiltRegister().size()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(BuiltRegister().size());
    SetCounters(state, peak);
}
BENCHMARK(BM_JpkV7RegisterBuildAndWrite)->Unit(benchmark::kMillisecond);

void BM_LibxmlJpkV7RegisterBuildAndSerialise(benchmark::State& state)
{
    RegisterNodes();
    const std::int64_t peak = BenchHeap::PeakHeapOf([] { benchmark::DoNotOptimize(LibxmlRegister()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(LibxmlRegister());
    SetCounters(state, peak);
}
BENCHMARK(BM_LibxmlJpkV7RegisterBuildAndSerialise)->Unit(benchmark::kMillisecond);

} // namespace
