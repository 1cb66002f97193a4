// The FA(3) generator on an invoice of 1,000 rows at four rates, in the same run as libxml2 building
// the same elements with its tree API and serialising them: the generator reads the data model's
// invoice into a fresh FA(3) tree and writes its text.
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include "bench/support/BenchSize.h"
#include "bench/support/LibxmlFloor.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

int GeneratorRowCount()
{
    return BenchSize::Pick(1000, 20);
}

const GxdataspaceTest::TTestVatDocument& GeneratorInvoice()
{
    static const auto document = [] {
        Gxdataspace::RegisterDataModel();
        auto made = std::make_unique<GxdataspaceTest::TTestVatDocument>();
        KsefGeneratorTest::FillPlainInvoice(*made);
        const double rates[] = {23, 8, 5, 0};
        for (int i = 0; i < GeneratorRowCount(); ++i) {
            GxdataspaceTest::TRowSpec row{1999 + i, rates[i % 4], 2};
            row.name = "Krzesło dębowe nr " + std::to_string(i + 1);
            GxdataspaceTest::AddRow(*made->records, row);
        }
        return made;
    }();
    return *document;
}

const std::string& GeneratedText()
{
    static const std::string text = KsefGeneratorTest::Generate(GeneratorInvoice().invoice).Xml;
    return text;
}

void SetGeneratorCounters(benchmark::State& state)
{
    state.counters["rows"] = GeneratorRowCount();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * GeneratedText().size()));
}

void BM_KsefGenerateAndWrite(benchmark::State& state)
{
    const Gxdataspace::TBasicInvoice& invoice = GeneratorInvoice().invoice;
    for (auto _ : state)
        benchmark::DoNotOptimize(KsefGeneratorTest::Generate(invoice).Xml.size());
    SetGeneratorCounters(state);
}
BENCHMARK(BM_KsefGenerateAndWrite)->Unit(benchmark::kMillisecond);

void BM_LibxmlBuildAndSerialiseGenerated(benchmark::State& state)
{
    static const std::vector<LibxmlFloor::TNode> nodes = LibxmlFloor::Nodes(GeneratedText());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LibxmlFloor::BuildAndSerialise(nodes, "Faktura", "http://crd.gov.pl/wzor/2025/06/25/13775/"));
    SetGeneratorCounters(state);
}
BENCHMARK(BM_LibxmlBuildAndSerialiseGenerated)->Unit(benchmark::kMillisecond);

} // namespace
