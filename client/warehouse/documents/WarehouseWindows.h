#pragma once

#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The goods note windows in the program's window registry: the dispatched and the received note
// window, each opened with a kind (18 WZ, 19 WZK, 20 PZ, 21 PZK) for a new note with the company's
// defaults, made by the goods note factories and saved by the window. The dispatched note window
// shows the fiscal receipts drawn from it through draw and announces the sale documents stored from
// it through stored. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentBaseWnd;

void RegisterWarehouseWindows(Velmocommons::TWindowRegistry& windows, TGoodsDispatchedNoteWnd::TDrawSaleDocument draw,
                              std::function<void(std::uint32_t kind, std::uint32_t id)> stored);

// Opens a new note of the kind in the window over caller, by default the window's owner (a kind the
// window does not edit opens nothing); the id it was saved with, 0 when nothing was saved.
std::uint32_t NewGoodsNote(TInventoryDocumentBaseWnd& window, std::uint32_t kind, QWidget* caller = nullptr);
// Opens in the window over caller a new goods dispatched note with the company's defaults, filled
// from the sale document; the id it was saved with while still a WZ, 0 otherwise.
std::uint32_t DrawDispatchedNote(TInventoryDocumentBaseWnd& window, const Gxdataspace::TSaleDocument& sale,
                                 QWidget& caller);

} // namespace Clientwarehouse
