#pragma once

// Extended action 57: products enter the stock with an opening quantity and purchase price.
// Fields "id", "initialstocks" and "initial_stock_prices" (all required, else error 7): lists of the
// same length separated by ";" (ids; quantities and prices with "." decimals), else error 87; a number
// that does not read gives error 35. Each product gets one stock item and, for a quantity above 0, an
// event "Stan początkowy" of that quantity at that price. A product that already has a stock item
// gives error 110. All or nothing: one transaction, "OK" after the commit. Threads: the request's.

namespace Gxserver {

class TGxRequest;

void SetInitialStocks(TGxRequest& request, int scope);

} // namespace Gxserver
