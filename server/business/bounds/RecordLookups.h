#pragma once

// Extended actions about single records: the stock item of a product (20), the time range of a stock
// item's events (21), whether a document has a fiscal receipt (32), and the action that only
// acknowledges (26). Threads: the request's; they only read.

namespace Gxserver {

class TGxServerThread;

// Field "id" (required): the product. The id of its first stock item, or "0".
void GetStockItemIdOfProduct(TGxServerThread& request, int scope);
// Field "id" (required): the stock item. Two dates as the document date ranges answer them.
void GetStockItemEventsDateRange(TGxServerThread& request, int scope);
// Fields "objecttype" and "id" (both required): "YES" or "NO".
void FiscalReceiptExists(TGxServerThread& request, int scope);
// "OK"; clients use it to keep their session alive.
void AcknowledgeOnly(TGxServerThread& request, int scope);

} // namespace Gxserver
