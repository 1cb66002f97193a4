// The items grid's cost of one edit: the quantity of one row of a 200-row VAT invoice under the
// mixed method typed into the grid (the row written back and recomputed, its value cells rewritten,
// the totals line rebuilt from the list's totals), beside the data model recomputing that
// invoice's net, gross and VAT totals, in the same run. Target: the edit within 2x the totals;
// the grid recomputes one row and the totals, never every row.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QLabel>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Clientdocuments;

const int Rows = BenchSize::Pick(200, 20);

// A 200-row invoice under the mixed method, shown in the grid.
struct TGridFixture
{
    TGridFixture()
    {
        GxdataspaceTest::LoadTwoCurrencies(currencies);
        document.SetMode(3);
        document.invoice.Header<"base_currency">().SetValue(1u);
        const double rates[] = {23, 8, 5};
        for (int i = 0; i < Rows; ++i)
            GxdataspaceTest::AddRow(*document.records, {1000 + 137 * i, rates[i % 3], double(1 + i % 4)});
        grid.SetObjectList(document.records);
        grid.RefreshItems();
        grid.resize(1000, 600);
    }

    DatacoreTest::TRecordingConnection currencies;
    ClientTest::TRecordingServerConnection connection;
    Clientdictionaries::TProductWnd editor{connection};
    Clientdictionaries::TProductsPickWnd pick{connection, editor};
    GxdataspaceTest::TTestVatDocument document;
    Companysettings::TMySettings settings;
    Clientdocuments::TProductsGridFrame grid{connection, pick, settings};
};

// Made in main, after the application and before the benchmarks; gone before the application.
std::unique_ptr<TGridFixture> TheFixture;

TGridFixture& Fixture()
{
    return *TheFixture;
}

void BM_GridQuantityEdit(benchmark::State& state)
{
    TGridFixture& fixture = Fixture();
    Listcontrols::TSmartListItem& row = fixture.grid.ListView().Items().GetItems(Rows / 2);
    const int quantity = fixture.grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
    const QLabel& summary = GuiTest::Child<QLabel>(fixture.grid, "LSummary");
    int typed = 0;
    for (auto _ : state) {
        // What the cell's editor announces after a keystroke.
        row.DoValueChanged(QString::number(2 + typed++ % 7), quantity);
        benchmark::DoNotOptimize(summary.text());
    }
    state.counters["rows"] = Rows;
}

void BM_DataModelTotals(benchmark::State& state)
{
    const Gxdataspace::TRegularInvoiceRecordsList& records = *Fixture().document.records;
    for (auto _ : state) {
        benchmark::DoNotOptimize(records.GetNetTotal());
        benchmark::DoNotOptimize(records.GetGrossTotal());
        benchmark::DoNotOptimize(records.GetVatTotal());
    }
    state.counters["rows"] = Rows;
}

BENCHMARK(BM_DataModelTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridQuantityEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
