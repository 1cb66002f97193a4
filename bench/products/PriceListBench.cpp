// The price list window's cost of showing a stored 5,000-item price list and lowering every entry
// by 10 % of its dictionary prices: the list stored on a real kvserver on 127.0.0.1, opened in the
// price list window (loaded, its stock marks asked for, its rows built, laid out and painted
// offscreen), every row checked and the modifier applied with the rows shown again; beside the
// data model loading the same list, asking the same stock marks and applying the same modifier to
// every entry, in the same run. Target: the window within 2x the data model. Counter: items.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/dictionaries/pricelists/PriceListItemsFrame.h"
#include "client/dictionaries/pricelists/PriceListWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/listcontrols/smartlist/SmartListEditors.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/PriceListItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

const int Items = BenchSize::Pick(5000, 50);
// Lowered by 10 %: the modifier's "minus".
constexpr int Minus = 1;

struct TPriceListFixture
{
    TPriceListFixture()
    {
        if (!server.Ready())
            throw std::runtime_error("kvserver did not start: " + server.Output());
        Gxdataspace::TPriceList list;
        list.Prop<"name">().SetValue("Hurt – 5000 pozycji");
        for (int i = 0; i < Items; ++i) {
            Gxdataspace::TProduct product;
            product.Prop<"name">().SetValue("Wkręt nr " + std::to_string(i + 1) + " – ocynk");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(i % 2 == 0 ? 23.0 : 8.0);
            product.Prop<"calc_by">().SetValue(1u);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(12500 + 100 * (i % 97)));
            product.RecalculateDependentPrice();
            Gxdataspace::TPriceListItem& entry = *list.GetItems()->AddNew();
            entry.SetInserted(true);
            entry.Prop<"product">().SetValue(server.seed.Save(product, {.dictionaryParam = 1}));
            entry.Prop<"net_price">().SetValue(product.Prop<"net_price">().GetValue());
            entry.Prop<"gross_price">().SetValue(product.Prop<"gross_price">().GetValue());
        }
        listId = server.seed.Save(list, {.dictionaryParam = 0});
        if (listId == 0)
            throw std::runtime_error("The price list was not stored.");
        window.resize(1080, 760);
        window.show();
        Open();
        if (window.Frame().GetItemCount() != Items)
            throw std::runtime_error("The price list window did not open the stored list.");
    }

    // What the price lists list does for a stored list it opens, without its edit lock.
    void Open()
    {
        window.FExternalObject = nullptr;
        window.FObjectId = listId;
        window.FLoadReadOnly = true;
        window.SetEditMode(1);
    }

    ClientTest::TLoggedInKvServer server;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    Clientdictionaries::TPriceListWnd window{server.recorder, productEditor};
    std::uint32_t listId = 0;
};

// Made in main, after the application and before the benchmarks; gone before the application.
std::unique_ptr<TPriceListFixture> TheFixture;

void BM_DataModelReadsListAndAppliesModifier(benchmark::State& state)
{
    const std::uint32_t id = TheFixture->listId;
    ConnectionTest::TSeedStore& store = TheFixture->server.seed;
    int items = 0;
    for (auto _ : state) {
        Gxdataspace::TPriceList list;
        list.SetId(id);
        store.Load(list);
        list.GetItems()->RefreshStockItemIds(store.Sender(), false);
        for (int i = 0; i < list.GetItems()->GetItemCount(); ++i)
            list.GetItems()->GetItem(i)->SetSelected(true);
        list.SetPricesFromProducts(-0.1, true);
        items = list.GetItems()->GetItemCount();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = items;
}

void BM_WindowShowsListAndAppliesModifier(benchmark::State& state)
{
    TPriceListFixture& fixture = *TheFixture;
    Clientdictionaries::TPriceListItemsFrame& frame = fixture.window.Frame();
    // The percentage's sign and field are the frame's own: found by name.
    auto* sign = frame.findChild<QComboBox*>(QStringLiteral("CBPriceModifier"));
    auto* percent = frame.findChild<QLineEdit*>(QStringLiteral("EPriceModifier"));
    if (sign == nullptr || percent == nullptr)
        throw std::logic_error("the price list frame has no percentage");
    for (auto _ : state) {
        fixture.Open();
        QCoreApplication::processEvents();
        frame.ListView().HeaderCheckBox()->click();
        sign->setCurrentIndex(Minus);
        percent->setText(QStringLiteral("10"));
        frame.ApplyPriceModifier();
        // As the user sees it: the layouts and the painting the new prices asked for.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frame.GetItemCount());
    }
    state.counters["items"] = frame.GetItemCount();
}

BENCHMARK(BM_DataModelReadsListAndAppliesModifier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowShowsListAndAppliesModifier)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
