/*
 * Tells the window registry how to make the stock's windows and connects the product dictionary's
 * stock commands to them. Registering stores a name, a lifetime and a factory; a bound command
 * asks the registry for its window by name each time it is called. The name and type passed to
 * Kept must therefore match the Register call, and the windows must be registered before a command
 * is used.
 */
#include "client/warehouse/stock/StockWindows.h"

#include "client/dictionaries/products/ProductStockCommands.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/warehouse/stock/InventoryInsertionsWnd.h"
#include "client/warehouse/stock/MinimumStocksWnd.h"
#include "client/warehouse/stock/StockItemEventWnd.h"
#include "client/warehouse/stock/StockItemEventsListWnd.h"
#include "client/warehouse/stock/StockItemsPickWnd.h"
#include "client/warehouse/stock/StockTakingWnd.h"

namespace Clientwarehouse {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

} // namespace

void RegisterStockWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("StockItemsPickWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TStockItemsPickWnd(c.Connection, &c.Owner); });
    windows.Register("StockTakingWnd", TWindowLifetime::Kept, [](TContext& c) {
        // The stocktaking window keeps a reference to the registry's own pick window, so that
        // window has to live at least as long.
        return new TStockTakingWnd(c.Connection, c.Settings, c.Windows.Kept<TStockItemsPickWnd>("StockItemsPickWnd"),
                                   &c.Owner);
    });
    windows.Register("MinimumStocksWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TMinimumStocksWnd(c.Connection, &c.Owner); });
    windows.Register("InventoryInsertionsWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TInventoryInsertionsWnd(c.Connection, &c.Owner); });
    windows.Register("StockItemEventWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TStockItemEventWnd(c.Connection, &c.Owner); });
    windows.Register("StockItemEventsListWnd", TWindowLifetime::Kept, [](TContext& c) {
        // The list shares the event window that the ChangeStock command uses; there is no second
        // one.
        return new TStockItemEventsListWnd(c.Connection, c.Windows.Kept<TStockItemEventWnd>("StockItemEventWnd"), &c.Owner);
    });
}

void BindProductStockCommands(Velmocommons::TWindowRegistry& windows)
{
    // One shared set of commands, so binding again replaces the handlers set before.
    Clientdictionaries::TProductStockCommands& commands = Clientdictionaries::ProductStockCommands();
    // The handlers hold the registry by reference. It must outlive them, or they must be cleared
    // before it goes.
    commands.ChangeStock = [&windows](QWidget& parent, std::uint32_t stockItemId) {
        return windows.Kept<TStockItemEventWnd>("StockItemEventWnd").RecordManualChange(parent, stockItemId);
    };
    commands.EditMinimumStocks = [&windows](const std::vector<std::uint32_t>& stockItemIds) {
        return windows.Kept<TMinimumStocksWnd>("MinimumStocksWnd").EditStockItems(stockItemIds);
    };
    commands.AddToInventory = [&windows](Gxdataspace::TInventoryInsertionsList& insertions) {
        return windows.Kept<TInventoryInsertionsWnd>("InventoryInsertionsWnd").AddToInventory(insertions);
    };
    commands.ShowStockHistory = [&windows](QWidget& parent, std::uint32_t stockItemId, const std::string& productName) {
        windows.Kept<TStockItemEventsListWnd>("StockItemEventsListWnd").Show(parent, stockItemId, productName);
    };
}

} // namespace Clientwarehouse
