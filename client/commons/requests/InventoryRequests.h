#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "shared/datacore/objects/BasicDataObject.h"

#include <cstdint>
#include <optional>

namespace Gxdataspace {
class TInventoryInsertionsList;
} // namespace Gxdataspace

// The stock questions and operations of the product, stock item and inventory document windows.
// The connection's failures pass through. GUI thread only.
namespace Clientcommons {

// The id of the product's stock item; 0 when it has none, for a reply that is no number, and
// without asking for product id 0.
std::uint32_t RequestStockItemId(TServerConnection& connection, std::uint32_t productId);
// The first and last date of the stock item's events (empty dates for a reply of any other
// shape); nothing, without asking, for stock item id 0.
std::optional<TDateRange> RequestStockEventsDateRange(TServerConnection& connection, std::uint32_t stockItemId);

// The stock movements of an inventory document. stockIn: the goods come into the stock (a received
// note's acceptance) rather than go out of it; storeDocument: the server saves the document first; supply and order (may be null):
// the documents the note was made from, saved with it. The document takes the server's answer;
// Datacore::EInvalidResponse when that cannot be read, and then the document stays as it was.
struct TInventoryOperation
{
    bool stockIn = false;
    bool storeDocument = false;
    const Datacore::TBasicDataObject* supply = nullptr;
    const Datacore::TBasicDataObject* order = nullptr;
};
void SendInventoryOperation(TServerConnection& connection, Datacore::TBasicDataObject& document,
                            const TInventoryOperation& operation);

// Puts the products of the insertions not deleted into the stock with their initial stocks and
// purchase prices (extended action 57); nothing is sent when none is left.
void AddProductsToInventory(TServerConnection& connection, const Gxdataspace::TInventoryInsertionsList& insertions);

// Finalises the stocktaking (every counted stock item set to its count, with its stock event) and
// takes the server's answer into it: the frozen book quantities, the flag and the time. The
// stocktaking stays as it was on a refusal, and on an answer that cannot be read
// (Datacore::EInvalidResponse).
void SendStockTaking(TServerConnection& connection, Datacore::TBasicDataObject& stockTaking);

} // namespace Clientcommons
