// The goods dispatched note's availability check as its window runs it: the stock check of a
// 1,000-row note over 200 stock items (short rows cut to what is left) and the redraw of every row
// of its goods list, beside the data model's stock check alone, in the same run. Target: the
// window's check within 2x the data model's. Also the user's first check, after which the goods
// list shows a third of its rows cut.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const int Rows = BenchSize::Pick(1000, 50);
const int StockItems = BenchSize::Pick(200, 10);

// The note's rows, five to a stock item, each stock item holding less than its rows ask for, so
// that every check, after the typed quantities are put back, flags and cuts the last rows of each
// item; shown in the goods list.
double TypedQuantity(int index)
{
    return 1 + index % 4;
}

struct TNoteFixture
{
    TNoteFixture()
    {
        GxdataspaceTest::LoadTwoCurrencies(currencies);
        note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
        Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *note.GetNoteRecords();
        for (int index = 0; index < Rows; ++index) {
            auto& row = *static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(rows.AddNew());
            const int item = index % StockItems;
            row.GetProduct()->Prop<"name">().SetValue("Towar " + std::to_string(item));
            row.GetProduct()->Prop<"unit_type">().SetValue("szt.");
            row.SetQuantity(TypedQuantity(index));
            row.stockItemId = static_cast<std::uint32_t>(item + 1);
            // Five rows of an item ask for 12 on average; 8 are there.
            row.availableQuantity = 8;
        }
        grid.SetObjectList(&rows);
        grid.RefreshItems();
        grid.resize(1000, 600);
    }

    DatacoreTest::TRecordingConnection currencies;
    ClientTest::TRecordingServerConnection connection;
    Clientdictionaries::TProductWnd editor{connection};
    Clientdictionaries::TProductsPickWnd pick{connection, editor};
    Companysettings::TMySettings settings;
    Gxdataspace::TGoodsDispatchedNote note;
    Clientdocuments::TProductsGridFrame grid{connection, pick, settings};

    // The quantities as typed, before any check cut them; the same work in both benchmarks.
    void PutBackQuantities()
    {
        Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *note.GetNoteRecords();
        for (int index = 0; index < Rows; ++index)
            rows.GetRecordAt(index)->SetQuantity(TypedQuantity(index));
    }
};

// Made in main, after the application and before the benchmarks; gone before the application.
std::unique_ptr<TNoteFixture> TheFixture;

void BM_WindowAvailabilityCheck(benchmark::State& state)
{
    TNoteFixture& fixture = *TheFixture;
    Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *fixture.note.GetNoteRecords();
    for (auto _ : state) {
        fixture.PutBackQuantities();
        benchmark::DoNotOptimize(rows.CheckStockQuantities(true, false));
        fixture.grid.StocksChanged();
    }
    state.counters["rows"] = Rows;
}

// As a user's first check after typing: the goods list shows the typed quantities, and the check
// cuts a third of the rows, which the list shows again.
void BM_WindowFirstAvailabilityCheck(benchmark::State& state)
{
    TNoteFixture& fixture = *TheFixture;
    Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *fixture.note.GetNoteRecords();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.PutBackQuantities();
        fixture.grid.StocksChanged();
        state.ResumeTiming();
        benchmark::DoNotOptimize(rows.CheckStockQuantities(true, false));
        fixture.grid.StocksChanged();
    }
    state.counters["rows"] = Rows;
}

void BM_DataModelStockCheck(benchmark::State& state)
{
    TNoteFixture& fixture = *TheFixture;
    Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *fixture.note.GetNoteRecords();
    for (auto _ : state) {
        fixture.PutBackQuantities();
        benchmark::DoNotOptimize(rows.CheckStockQuantities(true, false));
    }
    state.counters["rows"] = Rows;
}

BENCHMARK(BM_DataModelStockCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowAvailabilityCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFirstAvailabilityCheck)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
