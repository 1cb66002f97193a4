#include "client/warehouse/stock/StockWindows.h"

#include "client/framework/lists/WindowRegistry.h"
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
        return new TStockTakingWnd(c.Connection, c.Settings, c.Windows.Kept<TStockItemsPickWnd>("StockItemsPickWnd"),
                                   &c.Owner);
    });
}

} // namespace Clientwarehouse
