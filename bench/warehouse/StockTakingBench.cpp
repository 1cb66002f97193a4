// Opening a stored stocktaking of 5,000 counted rows in its window (the load from the server's
// object XML, the blind-row check, every row with its difference) and sorting it by name, beside
// the data model reading the same object XML and sorting the 5,000 names alone, in the same run.
// Target: the window within 1.5x the data model.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/warehouse/stock/StockItemsPickWnd.h"
#include "client/warehouse/stock/StockTakingItemsFrame.h"
#include "client/warehouse/stock/StockTakingWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const int Items = BenchSize::Pick(5000, 100);

struct TStockTakingFixture
{
    TStockTakingFixture()
    {
        Gxdataspace::TStockTaking stored;
        stored.SetId(1);
        stored.Header<"serial_no">().SetValue("INW/1/2026");
        for (int index = 0; index < Items; ++index) {
            auto* item = static_cast<Gxdataspace::TStockTakingItem*>(stored.GetItems()->AddNew());
            item->SetId(static_cast<std::uint32_t>(index + 1));
            item->Prop<"stock_item">().SetValue(static_cast<std::uint32_t>(index + 1));
            Gxdataspace::TStockItem& stockItem = *item->GetStockItem();
            stockItem.Prop<"product_id">().SetValue(static_cast<std::uint32_t>(index + 1));
            // Names in falling order, so the sort moves every row.
            stockItem.GetProduct()->Prop<"name">().SetValue("Towar " + std::to_string(Items * 2 - index));
            stockItem.GetQuantity()->SetFromText(std::to_string(index % 50), true);
            item->GetActualQuantity()->SetFromText(std::to_string(index % 50) + ",5", true);
        }
        stored.WriteXml(xml, true, false);
        window.hide();
    }

    std::string xml;
    ClientTest::TRecordingServerConnection connection;
    Companysettings::TMySettings settings;
    Clientwarehouse::TStockItemsPickWnd pick{connection};
    Clientwarehouse::TStockTakingWnd window{connection, settings, pick};
};

std::unique_ptr<TStockTakingFixture> TheFixture;

void BM_WindowOpensAndSortsStockTaking(benchmark::State& state)
{
    TStockTakingFixture& fixture = *TheFixture;
    for (auto _ : state) {
        fixture.connection.replies.push_back({fixture.xml});
        fixture.window.FObjectId = 1;
        fixture.window.SetEditMode(1);
        fixture.window.ItemsFrame().SortRows();
        benchmark::DoNotOptimize(fixture.window.ItemsFrame().GetItemCount());
    }
    state.counters["rows"] = Items;
    // Every stored row shown: no blind row among them.
    state.counters["shown"] = fixture.window.ItemsFrame().GetItemCount();
}

void BM_DataModelReadsAndSortsNames(benchmark::State& state)
{
    TStockTakingFixture& fixture = *TheFixture;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    for (auto _ : state) {
        Gxdataspace::TStockTaking read;
        benchmark::DoNotOptimize(read.UpdateFromXmlText(fixture.xml, false));
        std::vector<QString> names;
        const Gxdataspace::TStockTakingItemsList& items = *read.GetItems();
        for (int index = 0; index < items.GetItemCount(); ++index)
            names.push_back(QString::fromStdString(items.GetItem(index)->GetStockItem()->GetProduct()->Prop<"name">().GetValue()));
        std::stable_sort(names.begin(), names.end(),
                         [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["rows"] = Items;
}

BENCHMARK(BM_DataModelReadsAndSortsNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpensAndSortsStockTaking)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
