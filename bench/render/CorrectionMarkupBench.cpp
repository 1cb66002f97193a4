// The invoice script's markup of a 200-item correction invoice (three rows per item: before, after
// and difference, with the summary by rate) beside that of a 200-item VAT invoice, in the same run.
// The correction should stay within three times the invoice.

#include "client/printouts/invoice/InvoiceScript.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ItemCount = 200;

struct TCorrectionBench
{
    TCorrectionBench()
    {
        Gxdataspace::RegisterDataModel();
        Velmocommons::LoadEmbeddedDocLang(0, 20111);
        GxdataspaceTest::LoadTwoCurrencies(connection);
        const double rates[] = {23, 8, 5};
        invoice.invoice.Header<"document_type">().SetValue(1u);
        invoice.invoice.InvoiceData<"calculation_mode">().SetValue(1u);
        correction.InvoiceData<"calculation_mode">().SetValue(1u);
        correction.Corrected<"ci_serial_no">().SetValue("FV 12/03/2026");
        for (int i = 0; i < ItemCount; ++i) {
            const double rate = rates[i % 3];
            GxdataspaceTest::AddRow(*invoice.records, {1000 + 137 * i, rate, double(1 + i % 4)});
            const std::int64_t net = 1000 + 137 * i;
            const auto vat = std::int64_t(double(net) * rate / 100 + 0.5);
            GxdataspaceTest::AddItem(correction, {rate, 2 * net, 2 * vat, 2 * (net + vat), 2},
                                     {rate, net, vat, net + vat, 1});
        }
    }

    std::vector<std::string> Markup(const Gxdataspace::TBasicInvoice& document)
    {
        Docoutput::TInvoiceScript script(sheet, {});
        script.SetDocument(document);
        script.SetPrintMode(5);
        script.SetTemplate(layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::TTestVatDocument invoice;
    Gxdataspace::TCrtInvoice correction;
    Companysettings::TInvoiceTemplate layout;
    Docoutput::TFixedSheetSizeSource sheet;
};

TCorrectionBench& Bench()
{
    static TCorrectionBench bench;
    return bench;
}

void BM_InvoiceScript_Invoice200Markup(benchmark::State& state)
{
    TCorrectionBench& bench = Bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Markup(bench.invoice.invoice));
    state.counters["lines"] = double(bench.Markup(bench.invoice.invoice).size());
}
BENCHMARK(BM_InvoiceScript_Invoice200Markup)->Unit(benchmark::kMillisecond);

void BM_InvoiceScript_Correction200Markup(benchmark::State& state)
{
    TCorrectionBench& bench = Bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Markup(bench.correction));
    state.counters["lines"] = double(bench.Markup(bench.correction).size());
}
BENCHMARK(BM_InvoiceScript_Correction200Markup)->Unit(benchmark::kMillisecond);

} // namespace
