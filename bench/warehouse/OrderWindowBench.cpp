// The order window's cost of opening a stored order: a 500-item order with 20 raw materials,
// stored on a real kvserver on 127.0.0.1, opened in the order window (loaded, its items' stock
// information asked for, the items grid's and the materials frames' rows built, laid out and
// painted offscreen), beside the data model loading the same order and asking the same two
// questions (its items' stock and availability, their products by name), in the same run. Target: the opening within 2x the loading.
#include "bench/support/BenchSize.h"
#include "bench/support/WindowBenchMain.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace Clientwarehouse;

const int Items = BenchSize::Pick(500, 20);
constexpr int Materials = 20;
constexpr int StockedProducts = 10;

struct TOrderFixture
{
    TOrderFixture()
    {
        if (!server.Ready())
            throw std::runtime_error("kvserver did not start: " + server.Output());
        Gxdataspace::TInventoryInsertionsList insertions;
        for (int i = 0; i < StockedProducts; ++i) {
            Gxdataspace::TProduct& product = *products.AddNew();
            product.Prop<"name">().SetValue("Wkręt nr " + std::to_string(i + 1) + " – ocynk");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(i % 2 == 0 ? 23.0 : 8.0);
            product.Prop<"calc_by">().SetValue(1u);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(12500 + 100 * i));
            product.RecalculateDependentPrice();
            server.seed.Save(product, {.dictionaryParam = 1});
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(1000);
        }
        Clientcommons::AddProductsToInventory(server.connection, insertions);
        Gxdataspace::TOrder order;
        order.Header<"serial_no">().SetValue("ZAM/500/2026");
        order.GetOrderData()->Prop<"status">().SetValue(8u);
        order.GetRecipient()->Prop<"name">().SetValue("Pracownia „Źdźbło” s.c.");
        for (int i = 0; i < Items; ++i) {
            auto& item = *static_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
            item.SetInserted(true);
            item.GetProduct()->Assign(*products.GetItem(i % StockedProducts), false);
            item.GetQuantityObject()->SetFromText(std::to_string(1 + i % 7), true);
        }
        for (int i = 0; i < Materials; ++i) {
            auto& material = *static_cast<Gxdataspace::TMaterial*>(order.GetMaterials()->AddNew());
            material.SetInserted(true);
            material.Prop<"type">().SetValue(RawMaterial);
            material.Prop<"owner">().SetValue(2u);
            material.GetProduct()->Prop<"name">().SetValue("Drewno dębowe " + std::to_string(i + 1));
            material.GetProduct()->Prop<"unit_type">().SetValue("m³");
            material.GetQuantityObject()->SetFromText("2,5", true);
        }
        orderId = server.seed.Save(order);
        if (orderId == 0)
            throw std::runtime_error("The order was not stored.");
        window.resize(1080, 760);
        window.show();
        Open();
        if (window.Order() == nullptr || window.Order()->GetItems()->CountNotDeleted() != Items)
            throw std::runtime_error("The order window did not open the stored order.");
    }

    // What the orders list does for a stored order it opens, without its edit lock.
    void Open()
    {
        window.FExternalObject = nullptr;
        window.FObjectId = orderId;
        window.FLoadReadOnly = true;
        window.SetEditMode(1);
    }

    ClientTest::TLoggedInKvServer server;
    Companysettings::TMySettings settings;
    Gxdataspace::TProductsList products;
    Clientdictionaries::TProductWnd editor{server.recorder};
    Clientdictionaries::TProductsPickWnd pick{server.recorder, editor};
    TOrderWnd window{server.recorder, settings, pick, nullptr};
    std::uint32_t orderId = 0;
};

// Made in main, after the application and before the benchmarks; gone before the application.
std::unique_ptr<TOrderFixture> TheFixture;

TOrderFixture& Fixture()
{
    return *TheFixture;
}

void BM_DataModelLoadsOrder(benchmark::State& state)
{
    const std::uint32_t id = Fixture().orderId;
    ConnectionTest::TSeedStore& store = Fixture().server.seed;
    int items = 0;
    for (auto _ : state) {
        Gxdataspace::TOrder order;
        order.SetId(id);
        store.Load(order);
        order.GetItems()->RefreshStockInfo(store.Sender(), true);
        order.GetItems()->RefreshFiscalData(store.Sender(), false);
        items = order.GetItems()->CountNotDeleted();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = items;
}

void BM_WindowOpensStoredOrder(benchmark::State& state)
{
    TOrderFixture& fixture = Fixture();
    const auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(fixture.window, "ProductsGridFrame");
    for (auto _ : state) {
        fixture.Open();
        // As the user sees it: the layouts and the painting the fill asked for.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.GetItemCount());
    }
    state.counters["items"] = grid.GetItemCount();
}

BENCHMARK(BM_DataModelLoadsOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpensStoredOrder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, TheFixture);
}
