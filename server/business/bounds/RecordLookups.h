#pragma once

// Extended actions about single records: the stock item of a product (20), the time range of a stock
// item's events (21), whether a document has a fiscal receipt (32), and the action that only
// acknowledges (26). Threads: the request's; they only read.

namespace Gxserver {

class TGxRequest;

// Field "id" (required): the product. The id of its first stock item, or "0".
void GetStockItemIdOfProduct(TGxRequest& request, int scope);
// Field "id" (required): the stock item. Two dates as the document date ranges answer them.
void GetStockItemEventsDateRange(TGxRequest& request, int scope);
// Fields "objecttype" and "id" (both required): "YES" or "NO".
void FiscalReceiptExists(TGxRequest& request, int scope);
// "OK"; clients use it to keep their session alive.
void AcknowledgeOnly(TGxRequest& request, int scope);

} // namespace Gxserver
