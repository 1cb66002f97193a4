/*
 * Enters four list windows into the registry, each under its name with a factory that makes the
 * list when the registry calls it. A factory takes the connection and the kept editor windows from
 * the context it is handed, so nothing is created during registration itself. Only the documents
 * list needs something from the caller, the function that draws sale documents.
 */
#include "client/warehouse/lists/InventoryListWindows.h"

#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "client/warehouse/lists/OrdersListWnd.h"
#include "client/warehouse/lists/StockTakingsListWnd.h"
#include "client/warehouse/lists/SuppliesListWnd.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/stock/StockTakingWnd.h"
#include "client/warehouse/supplies/SupplyWnd.h"

namespace Clientwarehouse {

void RegisterInventoryListWindows(Velmocommons::TWindowRegistry& windows,
                                  TInventoryDocumentsListWnd::TDrawSaleDocument draw)
{
    using TContext = Velmocommons::TWindowRegistry::TContext;
    windows.Register(
        "InventoryDocumentsListWnd", Velmocommons::TWindowLifetime::Child,
        [draw = std::move(draw)](TContext& c) {
            // Two note windows are passed because the list shows both dispatched and received
            // notes.
            auto* list = new TInventoryDocumentsListWnd(c.Connection,
                                                        c.Windows.Kept<TGoodsDispatchedNoteWnd>("GoodsDispatchedNoteWnd"),
                                                        c.Windows.Kept<TGoodsReceivedNoteWnd>("GoodsReceivedNoteWnd"));
            // Copied, not moved: the factory can run again, and the next list needs the function
            // too.
            list->DrawSaleDocument = draw;
            return list;
        });
    windows.Register("StockTakingsListWnd", Velmocommons::TWindowLifetime::Child, [](TContext& c) {
        return new TStockTakingsListWnd(c.Connection, c.Settings, c.Windows.Kept<TStockTakingWnd>("StockTakingWnd"));
    });
    // The list calls SaveCustomSettings after its completion dialog was accepted.
    windows.Register("OrdersListWnd", Velmocommons::TWindowLifetime::Child, [](TContext& c) {
        return new TOrdersListWnd(c.Connection, c.Settings, c.Windows.Kept<TOrderWnd>("OrderWnd"), c.SaveCustomSettings);
    });
    windows.Register("SuppliesListWnd", Velmocommons::TWindowLifetime::Child, [](TContext& c) {
        return new TSuppliesListWnd(c.Connection, c.Settings, c.Windows.Kept<TSupplyWnd>("SupplyWnd"));
    });
}

} // namespace Clientwarehouse
