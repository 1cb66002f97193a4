#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 61: rewrites the purchase and sale prices of the stock events before "date"
// ("yyyy-mm-dd", 00:00 UTC). Each stock item of a dictionary product is walked from its oldest
// event with a running purchase price, which supplies and goods received notes renew; sale prices
// come from the orders, VAT invoices and goods dispatched notes of the events. Only those four event
// columns change, in one transaction; replies "OK" (6 when another session edits an event).
void RecalculateStockEventPrices(TGxRequest& request, int scope);

} // namespace Gxserver
