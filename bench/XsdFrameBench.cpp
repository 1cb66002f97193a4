// The schema tree of a generated FA(3) invoice of 1,000 rows in the schema tree frame against
// walking the same binding tree alone, with the same node texts and the same children left out, in
// the same run: what the frame's widgets cost over the walk.
#include "client/framework/xml/XsdFrame.h"
#include "client/framework/xml/XsdTreeTexts.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "bench/support/BenchSize.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "kv_bench";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static_cast<void>(offscreen);
    static QApplication application(argc, argv);
    return application;
}

// The generated invoice, read back as the preview windows get it.
KsefFa_v3_0::TKsefFa& FrameInvoice()
{
    static const std::unique_ptr<KsefFa_v3_0::TKsefFa> read = [] {
        Gxdataspace::RegisterDataModel();
        GxdataspaceTest::TTestVatDocument document;
        KsefGeneratorTest::FillPlainInvoice(document);
        for (int row = 0; row < BenchSize::Pick(1000, 20); ++row) {
            GxdataspaceTest::TRowSpec spec{10000 + row, 23, 1};
            spec.name = "Usługa nr " + std::to_string(row + 1);
            GxdataspaceTest::AddRow(*document.records, spec);
        }
        auto schema = std::make_unique<KsefFa_v3_0::TKsefFa>();
        schema->Initialize();
        schema->RootDocument->LoadFromXml(KsefGeneratorTest::Generate(document.invoice).Xml);
        return schema;
    }();
    return *read;
}

std::size_t Walk(const Xsd::TXsdAtom& atom)
{
    std::size_t length = Velmocommons::XsdNodeText(atom).size();
    for (int i = 0; i < atom.ChildCount(); ++i)
        if (Velmocommons::IsShownXsdChild(*atom.Child(i)))
            length += Walk(*atom.Child(i));
    return length;
}

void BM_XsdFrameBuildTree(benchmark::State& state)
{
    Application();
    Velmocommons::TXsdFrame frame;
    frame.FStructure = &FrameInvoice();
    for (auto _ : state) {
        frame.BuildTree();
        benchmark::DoNotOptimize(frame.TreeView().topLevelItemCount());
    }
}
BENCHMARK(BM_XsdFrameBuildTree)->Unit(benchmark::kMillisecond);

void BM_XsdTreeWalkAlone(benchmark::State& state)
{
    const Xsd::TXsdAtom& root = *FrameInvoice().RootDocument;
    for (auto _ : state)
        benchmark::DoNotOptimize(Walk(root));
}
BENCHMARK(BM_XsdTreeWalkAlone)->Unit(benchmark::kMillisecond);

} // namespace
