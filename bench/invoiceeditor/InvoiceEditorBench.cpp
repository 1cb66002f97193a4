// The invoice window's cost of showing a stored invoice: a loaded 200-row VAT invoice handed to the
// regular invoice window and shown (every frame filled, the items grid's rows built, laid out and
// painted offscreen), beside the data model reading that invoice from the object XML the server
// sends for it, in the same run. Target: the showing within 2x the reading.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace Clientsales;

const int Rows = BenchSize::Pick(200, 20);

// The typical invoice (40 rows) grown to 200 rows, its object XML, and the window that shows it.
struct TWindowFixture
{
    TWindowFixture()
    {
        GxdataspaceTest::LoadTwoCurrencies(currencies);
        // The parties' countries, which the purchaser's frame lists, are cached once.
        currencies.client.AddReply(GxdataspaceTest::SelectReply({2581, 2582}, {{"1", "PL"}, {"2", "DE"}}));
        Gxdataspace::PartyCountriesDictionary();
        GxdataspaceTest::FillTypicalVatInvoice(document);
        const double rates[] = {23, 8, 5};
        for (int i = document.records->GetItemCount(); i < Rows; ++i) {
            GxdataspaceTest::TRowSpec row{1000 + 137 * i, rates[i % 3], double(1 + i % 4)};
            row.name = "Towar nr " + std::to_string(i + 1) + " – wiertło";
            GxdataspaceTest::AddRow(*document.records, row);
        }
        document.invoice.SetId(7);
        document.invoice.WriteXml(xml, true, false);
        if (!loaded.UpdateFromXmlText(xml, false) ||
            loaded.GetRecords()->GetItemCount() != document.records->GetItemCount())
            throw std::runtime_error("The invoice's object XML does not read back.");
        // The stored number is shown as it is: no numbering request.
        settings.SeqNoMode = 0;
        window.resize(1120, 780);
        window.show();
        Show();
    }

    // What the invoices list does for a stored invoice it opens: hand it over, set the mode.
    void Show()
    {
        window.FExternalObject = &loaded;
        window.SetEditMode(2);
    }

    DatacoreTest::TRecordingConnection currencies;
    ClientTest::TRecordingServerConnection connection;
    Clientdictionaries::TProductWnd editor{connection};
    Clientdictionaries::TProductsPickWnd pick{connection, editor};
    Companysettings::TMySettings settings;
    GxdataspaceTest::TTestVatDocument document;
    std::string xml;
    Gxdataspace::TRegularInvoice loaded;
    TRegularInvoiceWnd window{connection, settings, pick, nullptr, nullptr};
};

// Made in main, after the application and before the benchmarks; gone before the application.
std::unique_ptr<TWindowFixture> TheFixture;

TWindowFixture& Fixture()
{
    return *TheFixture;
}

void BM_DataModelReadsInvoiceXml(benchmark::State& state)
{
    const std::string& xml = Fixture().xml;
    for (auto _ : state) {
        Gxdataspace::TRegularInvoice invoice;
        benchmark::DoNotOptimize(invoice.UpdateFromXmlText(xml, false));
    }
    state.counters["rows"] = Fixture().loaded.GetRecords()->GetItemCount();
}

void BM_WindowShowsLoadedInvoice(benchmark::State& state)
{
    TWindowFixture& fixture = Fixture();
    const auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(fixture.window, "ProductsGridFrame");
    for (auto _ : state) {
        fixture.Show();
        // As the user sees it: the layouts and the painting the fill asked for.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.GetItemCount());
    }
    state.counters["rows"] = grid.GetItemCount();
}

BENCHMARK(BM_DataModelReadsInvoiceXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowShowsLoadedInvoice)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
