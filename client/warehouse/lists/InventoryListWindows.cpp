#include "client/warehouse/lists/InventoryListWindows.h"

#include "client/framework/lists/WindowRegistry.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "client/warehouse/lists/InventoryDocumentsListWnd.h"

namespace Clientwarehouse {

void RegisterInventoryListWindows(Velmocommons::TWindowRegistry& windows)
{
    using TContext = Velmocommons::TWindowRegistry::TContext;
    windows.Register(
        "InventoryDocumentsListWnd", Velmocommons::TWindowLifetime::Child,
        [](TContext& c) {
            return new TInventoryDocumentsListWnd(c.Connection,
                                                  c.Windows.Kept<TGoodsDispatchedNoteWnd>("GoodsDispatchedNoteWnd"),
                                                  c.Windows.Kept<TGoodsReceivedNoteWnd>("GoodsReceivedNoteWnd"));
        });
}

} // namespace Clientwarehouse
