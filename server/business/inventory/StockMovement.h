#pragma once

// Moving the stock of one document item: the stock item's quantity changes by the item's quantity
// (out for an issue, in for a receipt), and one stock item event is written per stock layer the
// movement touches; an issue marks what it takes from older incoming events as used. A goods received
// note that came with its order first covers what the order still awaits (each order event's
// outstanding quantity falls), and a goods dispatched note that came with its supply takes only that
// supply's goods. Threads: the request's, inside its write transaction.

#include <cstdint>

namespace Gxdataspace {
class TOrder;
class TStockItem;
class TStockManagingDocument;
class TSupply;
class TProduct;
class TProductQuantity;
} // namespace Gxdataspace

namespace Gxserver {

class TGxRequest;

// The document whose items move stock, with what the events take from it.
struct TStockMovingDocument
{
    const Gxdataspace::TStockManagingDocument& Document;
    bool IsInvoice = false;
    bool IsReceivedNote = false;
    bool IsDispatchedNote = false;
    // The order and the supply that came with the request and were saved with it; null: none.
    const Gxdataspace::TOrder* WithOrder = nullptr;
    const Gxdataspace::TSupply* WithSupply = nullptr;
    // Of a warehouse document (0 for an invoice); the events carry them.
    std::uint32_t OrderId = 0;
    std::uint32_t SupplyId = 0;
};

// One item row of the document: its product copy and quantity as posted, and the stock item of the
// dictionary product of that name (0: the row moves no stock).
struct TStockMovingItem
{
    const Gxdataspace::TProduct* Product = nullptr;
    const Gxdataspace::TProductQuantity* Quantity = nullptr;
    std::uint32_t StockItemId = 0;
};

// True: the item takes its quantity out of the stock; false: puts it in.
// False once an error is replied: 105 when an issue would take the stock below 0, or the code of a
// failed read or write.
bool MoveItemStock(TGxRequest& request, const TStockMovingDocument& document,
                   const TStockMovingItem& item, Gxdataspace::TStockItem& stockItem, bool issue);

} // namespace Gxserver
